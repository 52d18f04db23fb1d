// Code page 950 from Unicode, derived from the browser's own Big5 decoder,
// so that both directions agree with it and no table ships with the
// module. Every two-byte sequence is decoded once, in one call, each
// followed by a line feed: an unmapped sequence with an ASCII trail byte
// comes out as U+FFFD and that byte, and one sequence gives two code
// points, so the line feeds keep the sequences apart. A character is then
// looked up where it stands alone between two line feeds, and the
// sequence it came from is the count of line feeds before it; only the
// few characters a program uses are ever looked up, each once.
// Leads below 0xA1 are Hong Kong's additions, which code page 950 lacks;
// of a character mapped twice the first sequence is taken, but for the six
// that the Encoding Standard's encoder takes from the last.
var counterBig5 = null;

function counterBig5Pair(code) {
  if (!counterBig5) {
    var trails = [];
    for (var t = 0x40; t <= 0x7e; ++t) trails.push(t);
    for (t = 0xa1; t <= 0xfe; ++t) trails.push(t);
    var bytes = new Uint8Array((0xfe - 0xa1 + 1) * trails.length * 3);
    var n = 0;
    for (var lead = 0xa1; lead <= 0xfe; ++lead) {
      for (var i = 0; i < trails.length; ++i) {
        bytes[n++] = lead;
        bytes[n++] = trails[i];
        bytes[n++] = 0x0a;
      }
    }
    counterBig5 = {bytes: bytes, decoded: new TextDecoder('big5').decode(bytes), pairs: new Map()};
  }
  var known = counterBig5.pairs.get(code);
  if (known !== undefined) return known;
  var decoded = counterBig5.decoded;
  var text = String.fromCodePoint(code);
  var fromLast = code === 0x2550 || code === 0x255e || code === 0x2561 || code === 0x256a ||
                 code === 0x5341 || code === 0x5345;
  var at = fromLast ? decoded.lastIndexOf(text) : decoded.indexOf(text);
  while (at >= 0 && !((at === 0 || decoded.charCodeAt(at - 1) === 0x0a) &&
                      decoded.charCodeAt(at + text.length) === 0x0a)) {
    at = fromLast ? (at > 0 ? decoded.lastIndexOf(text, at - 1) : -1) : decoded.indexOf(text, at + 1);
  }
  var pair = 0;
  if (at >= 0 && code !== 0xfffd) {
    var sequence = 0;
    for (var k = 0; k < at; ++k) if (decoded.charCodeAt(k) === 0x0a) ++sequence;
    pair = (counterBig5.bytes[sequence * 3] << 8) | counterBig5.bytes[sequence * 3 + 1];
  }
  counterBig5.pairs.set(code, pair);
  return pair;
}
