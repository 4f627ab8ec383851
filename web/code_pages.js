// Which Windows system's AUTO.DAT the page makes: a Windows locale from the
// module's list (api.codePages()), named in its own language with its pair,
// "Polski (Polska): 1250 → 852". The first choice follows the browser's
// languages; a choice made here is remembered on this computer
// (localStorage), and nothing is sent anywhere.
'use strict';

const Chart2autoCodePages = (() => {
  const kStored = 'chart2auto.windowsLocale';
  // Locales named per task while the list is made: the browser's names of
  // every language take longer than a frame.
  const kNamedPerTask = 60;

  // The locale's name in its own language, "Polski (Polska)", or null where
  // the browser knows no name for its language.
  function ownName(name) {
    let named;
    try {
      named = new Intl.DisplayNames([name], { type: 'language', languageDisplay: 'standard' }).of(name);
    } catch {
      return null;
    }
    const language = name.split('-')[0].toLowerCase();
    const said = String(named).toLowerCase();
    if (!named || said === name.toLowerCase() || said.startsWith(`${language} (`)) return null;
    return named.charAt(0).toLocaleUpperCase(name) + named.slice(1);
  }

  const samePair = (a, b) => a.ansi === b.ansi && a.oem === b.oem;
  const sameLanguage = (name, tag) => name.split('-')[0].toLowerCase() === String(tag).split(/[-_]/)[0].toLowerCase();

  // The offer of a locale: { locale, label, named }. The locale of a
  // language alone ("de") gives way to that of the language's own country
  // ("de-DE") where that has the same pair.
  function offerOf(locale, byName) {
    let offered = locale;
    try {
      const parsed = new Intl.Locale(locale.name);
      const full = parsed.maximize();
      const homes = parsed.region ? [] : [`${locale.name}-${full.region}`, full.toString()];
      const home = homes.map((name) => byName.get(name.toLowerCase())).find((l) => l && samePair(l, locale));
      if (home) offered = home;
    } catch {
      // A name that the browser cannot parse is offered as it is.
    }
    const named = ownName(offered.name);
    return { locale: offered, label: `${named || offered.name}: ${offered.ansi} → ${offered.oem}`, named: Boolean(named) };
  }

  // Makes the offers of every locale a few at a time (step(count), true when
  // done), then gives them (result()): sorted by label, a label said twice
  // for the same pair offered once; and shownAs, every locale's name to the
  // name of the locale offered for it.
  function offering(locales) {
    const byName = new Map(locales.map((l) => [l.name.toLowerCase(), l]));
    const byLabel = new Map();
    const shownAs = new Map();
    let next = 0;
    function add(locale) {
      let offer = offerOf(locale, byName);
      const kept = byLabel.get(offer.label);
      if (kept && !samePair(kept.locale, offer.locale)) {
        offer = { ...offer, label: offer.label.replace(/:/, ` [${offer.locale.name}]:`) };
      }
      if (!byLabel.has(offer.label)) byLabel.set(offer.label, offer);
      shownAs.set(locale.name, byLabel.get(offer.label).locale.name);
    }
    return {
      step(count) {
        for (const end = Math.min(locales.length, next + count); next < end; ++next) add(locales[next]);
        return next === locales.length;
      },
      result() {
        const collator = new Intl.Collator(undefined, { sensitivity: 'base', numeric: true });
        return { sorted: [...byLabel.values()].sort((a, b) => collator.compare(a.label, b.label)), shownAs };
      },
    };
  }

  // All the offers at once.
  function offers(locales) {
    const made = offering(locales);
    made.step(locales.length);
    return made.result();
  }

  // The locale of the first of the browser's languages that Windows knows
  // (api.localeOf finds a locale of the same language), else the default.
  function fromLanguages(api, languages) {
    for (const tag of languages) {
      const locale = api.localeOf(tag);
      if (sameLanguage(locale.name, tag)) return locale;
    }
    return api.codePages().default;
  }

  // The locale remembered on this computer, or null.
  function remembered(api) {
    let name = null;
    try {
      name = localStorage.getItem(kStored);
    } catch {
      return null;
    }
    return api.codePages().locales.find((l) => l.name === name) || null;
  }

  function remember(locale) {
    try {
      localStorage.setItem(kStored, locale.name);
    } catch {
      // A browser that keeps nothing: the choice lasts as long as the page.
    }
  }

  // Fills the select: a group of the browser's own languages, then every
  // other locale, by name, and those that the browser cannot name, by code.
  // Chooses the remembered locale, or that of the browser's languages, and
  // calls onChange(locale) when the person chooses another. Returns the
  // locale chosen. The full list is made in the background, or at once when
  // the select is first used.
  function attach(select, api, languages, onChange) {
    const { locales } = api.codePages();
    const byName = new Map(locales.map((l) => [l.name.toLowerCase(), l]));
    const option = (offer) => new Option(offer.label, offer.locale.name);
    const group = (label, items) => {
      const node = Object.assign(document.createElement('optgroup'), { label });
      node.append(...items.map(option));
      return node;
    };
    const languageOffers = [...new Map(languages.map((tag) => {
      const offer = offerOf(fromLanguages(api, [tag]), byName);
      return [offer.locale.name, offer];
    })).values()].filter((o) => languages.some((tag) => sameLanguage(o.locale.name, tag)));
    const chosen = offerOf(remembered(api) || fromLanguages(api, languages), byName);
    const fill = (others, shownAs = new Map()) => {
      const shown = select.value || chosen.locale.name;
      const value = languageOffers.some((o) => o.locale.name === shown) ? shown : shownAs.get(shown) || shown;
      const own = new Set(languageOffers.map((o) => o.locale.name));
      const groups = [
        ['This browser’s languages', languageOffers],
        ['Every Windows language and region', others.filter((o) => o.named && !own.has(o.locale.name))],
        ['Named by their code', others.filter((o) => !o.named && !own.has(o.locale.name))],
      ];
      select.replaceChildren(...groups.filter(([, items]) => items.length > 0).map(([label, items]) => group(label, items)));
      select.value = value;
    };
    fill([chosen]);

    const made = offering(locales);
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      made.step(locales.length);
      const { sorted, shownAs } = made.result();
      fill(sorted, shownAs);
    };
    const work = () => {
      if (done) return;
      if (made.step(kNamedPerTask)) finish();
      else setTimeout(work);
    };
    setTimeout(work);
    for (const event of ['focus', 'pointerdown']) select.addEventListener(event, finish);
    select.addEventListener('change', () => {
      const locale = byName.get(select.value.toLowerCase());
      remember(locale);
      onChange(locale);
    });
    return chosen.locale;
  }

  return { ownName, offers, fromLanguages, attach };
})();

if (typeof module === 'object' && module.exports) module.exports = Chart2autoCodePages;
