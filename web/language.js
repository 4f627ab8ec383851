// The language the page speaks: at first that of the browser's languages
// that the page has words for, else English; a language chosen in its
// control (each named in itself) is remembered on this computer
// (localStorage) and sent nowhere. <html lang> follows it. say() gives a
// message's words in it; a text that is not a message (a file's name, a
// chart's texts) is shown as it is, marked as no words of the page
// (translate="no").

import { catalogueFor, isMessage, speaker } from './words.js';

const kStored = 'chart2auto.language';
let current = null;

/** @param {import('./words.js').Message} said */
export const say = (said) => current.text(said);

export const tag = () => current.tag;

// Sets node's text to a message's words, or to a text as it is.
export function show(node, value) {
  node.textContent = isMessage(value) ? say(value) : String(value);
  node.translate = isMessage(value);
}

function remembered(catalogues) {
  try {
    const stored = localStorage.getItem(kStored);
    return catalogues.find((c) => c.tag === stored) || null;
  } catch {
    return null;
  }
}

function use(catalogue) {
  current = speaker(catalogue);
  document.documentElement.lang = catalogue.tag;
}

// Fills the select with the languages, each named in itself, chooses the
// remembered one or that of the browser's languages, and calls
// onChange(tag) when the person chooses another. Returns { tag (the one
// chosen), remembered (whether it was chosen here before) }.
export function attach(select, catalogues, languages, onChange) {
  const ordered = [...catalogues].sort((a, b) => a.name.localeCompare(b.name, 'en'));
  select.replaceChildren(...ordered.map((c) => {
    const option = new Option(c.name, c.tag);
    option.lang = c.tag;
    option.translate = false;
    return option;
  }));
  const kept = remembered(catalogues);
  const chosen = kept || catalogueFor(catalogues, languages);
  use(chosen);
  select.value = chosen.tag;
  select.addEventListener('change', () => {
    const catalogue = catalogues.find((c) => c.tag === select.value);
    use(catalogue);
    try {
      localStorage.setItem(kStored, catalogue.tag);
    } catch {
      // A browser that keeps nothing: the choice lasts as long as the page.
    }
    onChange(catalogue.tag);
  });
  return { tag: chosen.tag, remembered: Boolean(kept) };
}
