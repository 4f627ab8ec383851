/*
 * Builds roff text for autodump's manual page from the synopsis forms and the option table.
 * ManualSynopsis walks SynopsisForms in order. FormLines puts each form's leading options on the
 * ".B autodump" line and hands every later word to WordLines, which picks a roff macro by the
 * word's kind. Roff escapes each dash on the way. WithSynopsis splices that text between the
 * page's marker lines, and ManualOptionTag gives each option's tag for the OPTIONS section.
 */
#include "dump/program/manual_text.h"

#include "dump/program/synopsis.h"

namespace chart2auto {
namespace {

using Kind = SynopsisWord::Kind;

// Dashes as roff wants them in a command's words: "\-".
std::string Roff(std::string_view words) {
  std::string text;
  for (char c : words) {
    if (c == '-') text += '\\';
    text += c;
  }
  return text;
}

// "\-\-help \" | \" \-\-version" of "--help --version".
std::string Alternation(std::string_view names) {
  std::string text;
  for (size_t start = 0; start < names.size();) {
    // find gives npos for the last name, so min clamps end to the size and start then passes it,
    // ending the loop; "--help --version" gives end 6, start 7, then end 16, start 17.
    const size_t end = std::min(names.find(' ', start), names.size());
    if (!text.empty()) text += " \" | \" ";
    text += Roff(names.substr(start, end - start));
    start = end + 1;
  }
  return text;
}

// The options of the formats that have a form for the mode, space-separated in OutputFormats
// order. Formats without an option are skipped, and the result feeds Alternation.
std::string FormatNames(DumpOptions::Action mode) {
  std::string names;
  for (const OutputFormat* format : OutputFormats()) {
    if (format->option.empty() || !HasForm(*format, mode)) continue;
    names += (names.empty() ? "" : " ") + std::string(format->option);
  }
  return names;
}

// The word's lines; "" for formats of which none has a form for the mode.
std::string WordLines(const SynopsisWord& word, DumpOptions::Action mode) {
  switch (word.kind) {
    case Kind::kOption:
      return ".B " + Roff(word.text) + "\n";
    case Kind::kOptional: {
      // The word's text must name an option of the table, since FindOption's result is used
      // unchecked.
      const std::string_view argument = FindOption(word.text)->row->argument;
      if (argument.empty()) return ".RB [ " + Roff(word.text) + " ]\n";
      return ".RB [ " + Roff(word.text) + "\n.IR " + std::string(argument) + " ]\n";
    }
    case Kind::kFormats: {
      const std::string names = FormatNames(mode);
      return names.empty() ? "" : ".RB [ " + Alternation(names) + " ]\n";
    }
    case Kind::kEither:
      return ".BR " + Alternation(word.text) + "\n";
    case Kind::kOperands:
      return ".I " + std::string(word.text) + "\n";
  }
  return "";
}

// ".B autodump \-\-check" and the lines of the words after the options
// that lead the form.
std::string FormLines(const SynopsisForm& form) {
  std::string text = ".B autodump";
  size_t i = 0;
  // i carries over, so the second loop starts at the first word that is not a leading option.
  for (; i < form.words.size() && form.words[i].kind == Kind::kOption; ++i) {
    text += " " + Roff(form.words[i].text);
  }
  text += "\n";
  for (; i < form.words.size(); ++i) text += WordLines(form.words[i], form.mode);
  return text;
}

}  // namespace

std::string ManualSynopsis() {
  std::string text;
  for (const SynopsisForm& form : SynopsisForms()) {
    // ".br" goes between forms only, so each form starts its own line with nothing before the
    // first.
    if (!text.empty()) text += ".br\n";
    text += FormLines(form);
  }
  return text;
}

std::optional<std::string> WithSynopsis(const std::string& page) {
  const size_t start = page.find(kSynopsisStart);
  const size_t end = page.find(kSynopsisEnd);
  if (start == std::string::npos || end == std::string::npos || end < start) return std::nullopt;
  // made is the index just past the start marker. Both markers stay in the result, so running it
  // again replaces the previous synopsis.
  const size_t made = start + std::string_view(kSynopsisStart).size();
  return page.substr(0, made) + ManualSynopsis() + page.substr(end);
}

std::string ManualOptionTag(const OptionEntry& entry) {
  const std::string name = Roff(entry.Name());
  const DumpOption& row = *entry.row;
  // A short name takes precedence, and such a row is shown without its argument: "-h" gives ".BR
  // \-h \", \" \-\-help".
  if (!row.shortName.empty()) return ".BR " + Roff(row.shortName) + " \", \" " + name;
  if (row.argument.empty()) return ".B " + name;
  const std::string argument(row.argument);
  // .BI alternates bold and italic, and \fR turns the comma roman, so "--records" with "LIST"
  // shows as "--records LIST, --records= LIST".
  return ".BI " + name + " \" " + argument + "\\fR, \" " + name + "= " + argument;
}

}  // namespace chart2auto
