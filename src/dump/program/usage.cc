// The text of --help: its usage lines from the forms of the command line,
// its options from the table of options.

#include <string>
#include <string_view>

#include "dump/program/option_table.h"
#include "dump/program/options.h"
#include "dump/program/synopsis.h"

namespace chart2auto {
namespace {

constexpr size_t kOptionColumn = 16;  // "--records LIST" and two blanks

// "[--json | --csv | --raw]": the options of the formats that have a form
// for the mode, the default left out.
std::string Alternatives(DumpOptions::Action mode) {
  std::string text;
  for (const OutputFormat* format : OutputFormats()) {
    if (format->option.empty() || !HasForm(*format, mode)) continue;
    text += (text.empty() ? "[" : " | ") + std::string(format->option);
  }
  return text.empty() ? text : text + "]";
}

std::string WordText(const SynopsisWord& word, DumpOptions::Action mode) {
  using Kind = SynopsisWord::Kind;
  switch (word.kind) {
    case Kind::kOptional: {
      const std::string_view argument = FindOption(word.text)->row->argument;
      return "[" + std::string(word.text) + (argument.empty() ? "" : " ") + std::string(argument) +
             "]";
    }
    case Kind::kFormats:
      return Alternatives(mode);
    case Kind::kEither: {
      std::string text(word.text);
      for (size_t blank = text.find(' '); blank != std::string::npos;
           blank = text.find(' ', blank + 3)) {
        text.replace(blank, 1, " | ");
      }
      return text;
    }
    default:
      return std::string(word.text);
  }
}

// "Usage: autodump ...", then the other forms of --help below it.
std::string UsageLines() {
  std::string text;
  for (const SynopsisForm& form : SynopsisForms()) {
    if (!form.inHelp) continue;
    text += text.empty() ? "Usage: autodump" : "       autodump";
    for (const SynopsisWord& word : form.words) {
      const std::string shown = WordText(word, form.mode);
      if (!shown.empty()) text += " " + shown;
    }
    text += "\n";
  }
  return text;
}

// An option and its help, the help's lines in the second column; an
// option too wide for the first column has a line of its own.
std::string OptionLines(std::string_view option, std::string_view help) {
  std::string text = "  " + std::string(option);
  const bool ownLine = option.size() + 2 > kOptionColumn;
  if (ownLine) text += "\n";
  for (size_t start = 0; start <= help.size();) {
    const size_t end = std::min(help.find('\n', start), help.size());
    if (start > 0 || ownLine) {
      text.append(2 + kOptionColumn, ' ');
    } else {
      text.append(kOptionColumn - option.size(), ' ');
    }
    text += std::string(help.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return text;
}

// Every option that has a help line, in the order of the table.
std::string OptionsHelp() {
  std::string text;
  ForEachOption([&text](const OptionEntry& entry) {
    if (!entry.Help().empty()) text += OptionLines(entry.Shown(), entry.Help());
  });
  return text;
}

}  // namespace

std::string DumpUsage() {
  return UsageLines() +
         "\n"
         "Shows the records of an AUTO.DAT file, or of a chart file with --charts,\n"
         "one line per record: as an aligned table, as JSON Lines with every field\n"
         "by its name, or as CSV. A file named - is standard input. Texts are decoded\n"
         "with the code pages of this system, as chart2auto converts: AUTO.DAT's\n"
         "with the OEM page, a chart file's with the ANSI page.\n"
         "\n" +
         OptionsHelp() +
         "\n"
         "Exit status: 0 done, 1 a file could not be read, 2 a usage error.\n"
         "--check and --diff answer with it: 0 the run would succeed or the files are\n"
         "the same, 1 the run would fail or the files differ, 2 trouble (a usage\n"
         "error, a file that could not be read, output that could not be written)\n"
         "and no answer; a reader of the output that goes away leaves the answer.\n";
}

}  // namespace chart2auto
