// The module's own address is known only while its script first runs; the
// application is named after that file.
var counterScriptAddress =
  typeof document !== 'undefined' && document.currentScript ? document.currentScript.src :
  typeof __filename !== 'undefined' ? __filename : '';
