// Code page 950 from Unicode, derived once from the browser's own Big5
// decoder, so that both directions agree with it and no table ships with
// the module. Every two-byte sequence is decoded in one call, each followed
// by a line feed: an unmapped sequence with an ASCII trail byte comes out
// as U+FFFD and that byte, so the line feeds keep the sequences apart.
// Leads below 0xA1 are Hong Kong's additions, which code page 950 lacks;
// of a character mapped twice the first sequence is taken, but for the six
// that the Encoding Standard's encoder takes from the last.
var counterBig5Table = null;

function counterBig5Encoder() {
  if (counterBig5Table) return counterBig5Table;
  var trails = [];
  for (var t = 0x40; t <= 0x7e; ++t) trails.push(t);
  for (t = 0xa1; t <= 0xfe; ++t) trails.push(t);
  var firstLead = 0xa1, lastLead = 0xfe;
  var count = (lastLead - firstLead + 1) * trails.length;
  var bytes = new Uint8Array(count * 3);
  var n = 0;
  for (var lead = firstLead; lead <= lastLead; ++lead) {
    for (var i = 0; i < trails.length; ++i) {
      bytes[n++] = lead;
      bytes[n++] = trails[i];
      bytes[n++] = 0x0a;
    }
  }
  var decoded = new TextDecoder('big5').decode(bytes);
  var takeLast = {0x2550: 1, 0x255e: 1, 0x2561: 1, 0x256a: 1, 0x5341: 1, 0x5345: 1};
  // Indexed by the code point, for the Basic Multilingual Plane; the few
  // beyond it in a map.
  var table = {basic: new Uint16Array(0x10000), beyond: new Map()};
  var sequence = 0, start = 0;
  for (var i = 0; i <= decoded.length; ++i) {
    if (i < decoded.length && decoded.charCodeAt(i) !== 0x0a) continue;
    var code = decoded.codePointAt(start);
    var length = i - start;
    if (length === (code > 0xffff ? 2 : 1) && code !== 0xfffd) {
      var pair = (bytes[sequence * 3] << 8) | bytes[sequence * 3 + 1];
      if (code > 0xffff) {
        if (!table.beyond.has(code) || takeLast[code]) table.beyond.set(code, pair);
      } else if (!table.basic[code] || takeLast[code]) {
        table.basic[code] = pair;
      }
    }
    ++sequence;
    start = i + 1;
  }
  counterBig5Table = table;
  return table;
}
