// Text handed from the page to the module: a copy in the module's memory,
// which the module frees.
function counterNewText(text) {
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
}
