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

  // What stands between the hour and the minute of a 24-hour time in the
  // browser's regional format: empty where nothing does, null where the
  // hour is not followed by the minute or Intl is missing.
  counter_regional_time_separator: function() {
    try {
      const parts = new Intl.DateTimeFormat(undefined, {hour: 'numeric', minute: 'numeric', hourCycle: 'h23'})
                        .formatToParts(new Date(2000, 0, 1, 13, 45));
      const hour = parts.findIndex((part) => part.type === 'hour');
      if (hour < 0) return 0;
      let next = hour + 1;
      let between = '';
      const is = (type) => next < parts.length && parts[next].type === type;
      if (is('literal')) between = parts[next++].value;
      return is('minute') ? counterNewText(between) : 0;
    } catch (e) {
      return 0;
    }
  },

  // The file's name as it was loaded, whether from an address or, under
  // Node, a path of this machine's.
  counter_script_file_name: function() {
    let name = '';
    try {
      name = new URL(counterScriptAddress, 'file:///').pathname.split(/[\\/]/).pop();
      name = decodeURIComponent(name);
    } catch (e) {
    }
    return counterNewText(name);
  },

  counter_report_failure: function(text) {
    console.error(UTF8ToString(text));
  },
};

autoAddDeps(LibraryCounterPlatform, '$counterNewText');
autoAddDeps(LibraryCounterPlatform, '$counterScriptAddress');
mergeInto(LibraryManager.library, LibraryCounterPlatform);
