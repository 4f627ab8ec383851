// The page's words: a message is an id and its arguments, made into text by
// the catalogue of the language in use (languages/*.js). A catalogue is
// { tag, name (the language named in itself), messages: { id: text } },
// a text holding {argument}s; a text that depends on a count is an object
// of the language's plural forms (Intl.PluralRules: zero, one, two, few,
// many, other), chosen by the argument n. Numbers are written with the
// language's separators (Intl.NumberFormat), strings as they are, and an
// argument that is a message in the words of its own text.

/** @typedef {{ id: string, args?: Record<string, any> }} Message */
/** @typedef {{ tag: string, name: string, messages: Record<string, string | Record<string, string>> }} Catalogue */

/**
 * @param {string} id
 * @param {Record<string, any>} [args]
 * @returns {Message}
 */
export const message = (id, args = {}) => ({ id, args });

export const isMessage = (value) => Boolean(value) && typeof value === 'object' && typeof value.id === 'string';

// The {argument}s a text of the catalogue names.
export const argumentsOf = (text) => [...String(text).matchAll(/\{(\w+)\}/g)].map((m) => m[1]);

/**
 * The words of one catalogue.
 * @param {Catalogue} catalogue
 */
export function speaker(catalogue) {
  const plurals = new Intl.PluralRules(catalogue.tag);
  const numbers = new Intl.NumberFormat(catalogue.tag, { maximumFractionDigits: 20 });
  const lists = {
    and: new Intl.ListFormat(catalogue.tag, { type: 'conjunction' }),
    comma: new Intl.ListFormat(catalogue.tag, { type: 'unit', style: 'short' }),
  };
  const argument = (value) => {
    if (typeof value === 'number') return numbers.format(value);
    if (isMessage(value)) return text(value);
    if (value && Array.isArray(value.list)) return lists[value.join].format(value.list.map(argument));
    return String(value);
  };
  /**
   * @param {Message} said
   * @returns {string}
   */
  function text(said) {
    const found = catalogue.messages[said.id];
    if (found === undefined) throw new RangeError(`no message ${said.id} in ${catalogue.tag}`);
    const args = said.args || {};
    const form = typeof found === 'string' ? found : found[plurals.select(Number(args.n))] ?? found.other;
    return form.replace(/\{(\w+)\}/g, (whole, name) => (name in args ? argument(args[name]) : whole));
  }
  return { tag: catalogue.tag, text, number: (n) => numbers.format(n) };
}

// The catalogue for the browser's languages (navigator.languages): the
// first whose tag, or whose language alone, one of them names; else the
// English catalogue.
export function catalogueFor(catalogues, languages) {
  const language = (tag) => String(tag).split(/[-_]/)[0].toLowerCase();
  for (const tag of languages) {
    const found = catalogues.find((c) => c.tag.toLowerCase() === String(tag).toLowerCase()) ||
      catalogues.find((c) => language(c.tag) === language(tag));
    if (found) return found;
  }
  return catalogues.find((c) => c.tag === 'en') || catalogues[0];
}

// A field of the module's layouts, or an element of one as the check
// names it, as a message: "chartType" is field.chartType, "auxReal3" field.auxReal
// of 3, "cusps[2]" item.cusps of 2.
export function fieldMessage(name) {
  const element = /^(\w+)\[(\d+)\]$/.exec(name);
  if (element) return message(`item.${element[1]}`, { n: Number(element[2]) });
  const numbered = /^([a-zA-Z]+?)(\d+)$/.exec(name);
  return numbered ? message(`field.${numbered[1]}`, { n: Number(numbered[2]) }) : message(`field.${name}`);
}

// A list of messages, written as the language writes one (Intl.ListFormat):
// 'and' joins with the word for and, 'comma' with commas alone.
export const list = (items, join = 'comma') => ({ list: items, join });
