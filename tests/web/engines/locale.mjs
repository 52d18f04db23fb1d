// A BCP 47 locale (fi-FI) as the process locale an engine without a
// preference for it takes from its environment.
export function processLocale(locale) {
  const name = `${locale.replace('-', '_')}.UTF-8`;
  return { LANG: name, LC_ALL: name };
}
