// The text of --help, its formats taken from the table of formats.

#include <string>
#include <string_view>

#include "dump/program/options.h"

namespace chart2auto {
namespace {

constexpr size_t kOptionColumn = 16;  // "--records LIST" and two blanks

// "[--json | --csv | --raw]": the options of the formats that have a form
// for the mode (`has`), the default left out.
template <class Has>
std::string Alternatives(Has has) {
  std::string text;
  for (const OutputFormat* format : OutputFormats()) {
    if (format->option.empty() || !has(*format)) continue;
    text += (text.empty() ? "[" : " | ") + std::string(format->option);
  }
  return text.empty() ? text : text + "]";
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

std::string FormatOptions() {
  std::string text;
  for (const OutputFormat* format : OutputFormats()) {
    if (!format->option.empty()) text += OptionLines(format->option, format->help);
  }
  return text;
}

}  // namespace

std::string DumpUsage() {
  const std::string dumps = Alternatives([](const OutputFormat&) { return true; });
  const std::string checks = Alternatives([](const OutputFormat& f) { return f.check != nullptr; });
  const std::string diffs =
      Alternatives([](const OutputFormat& f) { return f.differences != nullptr; });
  return "Usage: autodump " + dumps + " [--records LIST] AUTOFILE\n" + "       autodump --charts " +
         dumps + " [--records LIST] CHARTFILE\n" + "       autodump --check " + checks +
         " CHARTFILE\n" + "       autodump [--charts] " + diffs +
         " [--records LIST] --diff FILE_A FILE_B\n" + "       autodump --code-pages\n" +
         "\n"
         "Shows the records of an AUTO.DAT file, or of a chart file with --charts,\n"
         "one line per record: as an aligned table, as JSON Lines with every field\n"
         "by its name, or as CSV. A file named - is standard input. Texts are decoded\n"
         "with the code pages of this system, as chart2auto converts: AUTO.DAT's\n"
         "with the OEM page, a chart file's with the ANSI page.\n"
         "\n" +
         OptionLines("--charts", "the file holds 1304-byte chart records (header included)") +
         FormatOptions() +
         OptionLines("--records LIST",
                     "only these records, as numbered in the output:\n"
                     "5, 5-9, 30- or 1,4,7-9") +
         OptionLines("--check",
                     "convert the chart file in memory, as chart2auto would, and\n"
                     "name the first chart, step and field that would stop the run") +
         OptionLines("--code-pages PAIR",
                     "decode, and --check convert, as a system of this pair:\n"
                     "ANSI/OEM such as 1250/852, or a locale such as pl-PL or\n"
                     "pl_PL.UTF-8; alone, list the pairs and their locales") +
         OptionLines("--diff",
                     "compare two files field by field (--json: one object per\n"
                     "difference)") +
         OptionLines("-h, --help", "show this text") +
         OptionLines("--version", "show the version") +
         "\n"
         "Exit status: 0 done, 1 a file could not be read, 2 a usage error.\n"
         "--check and --diff answer with it: 0 the run would succeed or the files are\n"
         "the same, 1 the run would fail or the files differ, 2 trouble (a usage\n"
         "error, a file that could not be read, output that could not be written)\n"
         "and no answer; a reader of the output that goes away leaves the answer.\n";
}

}  // namespace chart2auto
