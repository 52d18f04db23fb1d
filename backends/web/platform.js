// The page's half of the platform (web_platform.cpp): the browser's local
// clock, its regional formats and its console. Its style: CMakeLists.txt.
const LibraryCounterPlatform = {
  // The module's own address is known only while its script first runs,
  // which is when this is evaluated.
  $counterScriptAddress: "typeof document !== 'undefined' && document.currentScript ? document.currentScript.src : " +
                         "typeof __filename !== 'undefined' ? __filename : ''",

  counter_read_local_clock: function(fields) {
    const now = new Date();
    const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(),
                    now.getHours(), now.getMinutes(), now.getSeconds(), now.getMilliseconds()];
    values.forEach((value, i) => HEAP32[(fields >> 2) + i] = value);
  },

  // The first use of Intl sets up ICU, a tenth of a second on a slow
  // device: in a page it waits until the form has been painted. Nothing
  // shows the separator before a press (only a clock reading holds one,
  // and the first comes with a press), so the framework's stand-in ':'
  // is never seen: the reading comes in the task after the first frame,
  // or at once when a click comes first, in its capturing phase, before
  // the button's own handler.
  $counterRegional: {
    deferred: false,
    separator: () => {
      try {
        const parts = new Intl.DateTimeFormat(undefined, {hour: 'numeric', minute: 'numeric', hourCycle: 'h23'})
                          .formatToParts(new Date(2000, 0, 1, 13, 45));
        const hour = parts.findIndex((part) => part.type === 'hour');
        if (hour < 0) return null;
        let next = hour + 1;
        let between = '';
        const is = (type) => next < parts.length && parts[next].type === type;
        if (is('literal')) between = parts[next++].value;
        return is('minute') ? between : null;
      } catch {
        return null;
      }
    },
    defer: () => {
      counterRegional.deferred = true;
      let pending = true;
      const read = () => {
        if (!pending) return;
        pending = false;
        removeEventListener('click', read, true);
        // Read again as when the browser announces a new regional format.
        _counter_settings_changed();
      };
      addEventListener('click', read, true);
      requestAnimationFrame(() => setTimeout(read, 0));
    },
  },

  // What stands between the hour and the minute of a 24-hour time in the
  // browser's regional format: empty where nothing does, null where the
  // hour is not followed by the minute or Intl is missing, and null at a
  // page's start-up, read again later (above).
  counter_regional_time_separator: function() {
    if (!counterRegional.deferred && typeof requestAnimationFrame === 'function') {
      counterRegional.defer();
      return 0;
    }
    const between = counterRegional.separator();
    return between === null ? 0 : counterNewText(between);
  },

  // The file's name as it was loaded, whether from an address or, under
  // Node, a path of this machine's: its last part, without a query or a
  // fragment. Taken apart as text, as the first use of a URL parser or a
  // regular expression is dear at the program's start.
  counter_script_file_name: function() {
    let name = counterScriptAddress;
    for (const mark of ['?', '#']) {
      const at = name.indexOf(mark);
      if (at >= 0) name = name.slice(0, at);
    }
    name = name.slice(Math.max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    try {
      name = decodeURIComponent(name);
    } catch {
      // A name that is not valid percent-encoding is taken as it stands.
    }
    return counterNewText(name);
  },

  counter_report_failure: function(text) {
    console.error(UTF8ToString(text));
  },
};

autoAddDeps(LibraryCounterPlatform, '$counterNewText');
autoAddDeps(LibraryCounterPlatform, '$counterScriptAddress');
autoAddDeps(LibraryCounterPlatform, '$counterRegional');
mergeInto(LibraryManager.library, LibraryCounterPlatform);
