// Text handed from the page to the module: a copy in the module's memory,
// which the module frees (js_text.h).
const LibraryCounterText = {
  $counterNewText__deps: ['malloc'],
  $counterNewText: function(text) {
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
};

mergeInto(LibraryManager.library, LibraryCounterText);
