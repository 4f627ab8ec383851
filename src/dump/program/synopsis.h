// The forms of autodump's command line, as words: the usage lines of --help
// (usage.cc) and the manual page's synopsis (manual_text.cc) are made from
// them, the options' arguments and the formats taken from the table of
// options.

#ifndef CHART2AUTO_DUMP_PROGRAM_SYNOPSIS_H_
#define CHART2AUTO_DUMP_PROGRAM_SYNOPSIS_H_

#include <span>
#include <string_view>

#include "dump/program/options.h"

namespace chart2auto {

struct SynopsisWord {
  enum class Kind {
    kOption,    // an option that the form needs: "--charts"
    kOptional,  // an option that it may take, with its argument: "[--records LIST]"
    kFormats,   // the options of the formats with a form for the mode: "[--json | --csv]"
    kEither,    // options of which one is given: "--help | --version"
    kOperands,  // the files: "FILE_A FILE_B"
  };
  Kind kind;
  std::string_view text;  // the option's name, or the names or operands, by blanks
};

struct SynopsisForm {
  DumpOptions::Action mode;  // the mode whose formats kFormats offers
  std::span<const SynopsisWord> words;
  bool inHelp;  // whether --help shows it
};

std::span<const SynopsisForm> SynopsisForms();

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_SYNOPSIS_H_
