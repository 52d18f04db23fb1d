// Code page 950 both ways through the browser's text decoders: its Big5 is
// the Encoding Standard's, a superset of code page 950's characters, so
// both directions agree with it, and no table of the code page ships with
// the module, only the pairs of the module's own texts, found by the same
// search when the module is built. Its style: CMakeLists.txt.
const LibraryCounterCodePage = {
  // Each lead byte's two-byte sequences decoded in one call when a search
  // first reaches them, each after a line feed: an unmapped sequence with
  // an ASCII trail byte comes out as U+FFFD and that byte, and one
  // sequence gives two code points, so the line feeds keep the sequences
  // apart, and the text between the nth and the next is what the nth
  // sequence decodes to. A search goes through the leads in order and
  // stops at the first that holds the character; each is looked up once.
  // A row stays one string, searched whole by the engine: split into its
  // sequences, the rows cost more than their decoding. The decoder's first
  // use and the third of the table that the form's characters take would
  // cost the program's start a fifth of its time in the page: the module's
  // own texts are looked up when it is built (big5_seed.mjs).
  // Leads below 0xA1 are Hong Kong's additions, which code page 950 lacks.
  // The search's state, made at its first use: the pairs found so far,
  // the seed's first, and the table's rows as they are decoded.
  $counterBig5: null,
  $counterBig5Pair__deps: ['$counterBig5', '$counterBig5Seed'],
  $counterBig5Pair: function(code) {
    if (!counterBig5) counterBig5 = {pairs: new Map(counterBig5Seed), rows: [], decoder: null};
    const {pairs, rows} = counterBig5;
    const known = pairs.get(code);
    if (known !== undefined) return known;
    if (!counterBig5.decoder) {
      const trails = [];
      for (let t = 0x40; t <= 0x7e; ++t) trails.push(t);
      for (let t = 0xa1; t <= 0xfe; ++t) trails.push(t);
      // A row's bytes but its leads, which each row writes in.
      const pattern = new Uint8Array(trails.length * 3);
      for (let i = 0; i < trails.length; ++i) {
        pattern[i * 3] = 0x0a;
        pattern[i * 3 + 2] = trails[i];
      }
      Object.assign(counterBig5, {trails, pattern, decoder: new TextDecoder('big5')});
    }
    const {trails, pattern, decoder} = counterBig5;
    const leads = 0xfe - 0xa1 + 1;
    const row = (index) => {
      if (rows[index] === undefined) {
        const bytes = pattern.slice();
        for (let n = 1; n < bytes.length; n += 3) bytes[n] = 0xa1 + index;
        rows[index] = decoder.decode(bytes) + '\n';
      }
      return rows[index];
    };
    // Of a character mapped twice the first sequence is taken, but for the
    // six that the Encoding Standard's encoder takes from the last.
    const fromLast = [0x2550, 0x255e, 0x2561, 0x256a, 0x5341, 0x5345].includes(code);
    const sequence = `\n${String.fromCodePoint(code)}\n`;
    let pair = 0;
    for (let i = 0; i < leads && code !== 0xfffd; ++i) {
      const index = fromLast ? leads - 1 - i : i;
      const sequences = row(index);
      const at = fromLast ? sequences.lastIndexOf(sequence) : sequences.indexOf(sequence);
      if (at >= 0) {
        // The line feeds before the one that opens it count the sequences
        // ahead of it.
        let ahead = 0;
        for (let feed = sequences.indexOf('\n'); feed < at; feed = sequences.indexOf('\n', feed + 1)) ++ahead;
        pair = ((0xa1 + index) << 8) | trails[ahead];
        break;
      }
    }
    pairs.set(code, pair);
    return pair;
  },

  // Bytes of ASCII and the seed's pairs alone, decoded without a decoder
  // (whose first use is as dear as the search: each seeded pair is one
  // that the search found to decode to its character); null for any other.
  $counterBig5SeedCharacters: null,
  $counterBig5FromSeed__deps: ['$counterBig5Seed', '$counterBig5SeedCharacters'],
  $counterBig5FromSeed: function(input, length) {
    if (!counterBig5SeedCharacters) {
      counterBig5SeedCharacters = new Map(counterBig5Seed.map(([code, pair]) => [pair, code]));
    }
    let text = '';
    for (let n = input; n < input + length; ++n) {
      const byte = HEAPU8[n];
      if (byte < 0x80) {
        text += String.fromCharCode(byte);
        continue;
      }
      const code = n + 1 < input + length ? counterBig5SeedCharacters.get((byte << 8) | HEAPU8[n + 1]) : undefined;
      if (code === undefined) return null;
      text += String.fromCodePoint(code);
      ++n;
    }
    return text;
  },

  // The text the module's bytes are in the encoding, or null where they
  // are none of its texts.
  $counterDecoded: function(encoding, input, length) {
    try {
      return new TextDecoder(encoding, {fatal: true}).decode(HEAPU8.slice(input, input + length));
    } catch {
      return null;
    }
  },

  // Each returns the converted length, or -1 when the input cannot be
  // converted.
  counter_big5_to_utf8__deps: ['$counterDecoded', '$counterBig5FromSeed'],
  counter_big5_to_utf8: function(input, length, out, capacity) {
    let text = counterBig5FromSeed(input, length);
    // Neither 0x80 nor 0xFF is any part of a Big5 sequence, though a host's
    // decoder may take them by the Windows table, as Node's does.
    const never = (byte) => byte === 0x80 || byte === 0xff;
    if (text === null && !HEAPU8.subarray(input, input + length).some(never)) {
      text = counterDecoded('big5', input, length);
    }
    return text !== null && lengthBytesUTF8(text) < capacity ? stringToUTF8(text, out, capacity) : -1;
  },

  counter_utf8_to_big5__deps: ['$counterDecoded', '$counterBig5Pair'],
  counter_utf8_to_big5: function(input, length, out, capacity) {
    const text = counterDecoded('utf-8', input, length);
    if (text === null) return -1;
    let n = 0;
    for (const character of text) {
      const code = character.codePointAt(0);
      if (code < 0x80) {
        if (n + 1 > capacity) return -1;
        HEAPU8[out + n++] = code;
        continue;
      }
      const pair = counterBig5Pair(code);
      if (!pair || n + 2 > capacity) return -1;
      HEAPU8[out + n++] = pair >> 8;
      HEAPU8[out + n++] = pair & 0xff;
    }
    return n;
  },
};

mergeInto(LibraryManager.library, LibraryCounterCodePage);
