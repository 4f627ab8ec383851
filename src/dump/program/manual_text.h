// autodump's manual page (man/autodump.1.in) as the table of options and
// the forms of the command line make it: its synopsis, which `make manual`
// writes into the page, and the tag of each option in its OPTIONS section.

#ifndef CHART2AUTO_DUMP_PROGRAM_MANUAL_TEXT_H_
#define CHART2AUTO_DUMP_PROGRAM_MANUAL_TEXT_H_

#include <optional>
#include <string>

#include "dump/program/option_table.h"

namespace chart2auto {

// The lines that begin and end the synopsis in the page.
inline constexpr char kSynopsisStart[] =
    ".\\\" Made by `make manual` from the forms of the command line\n"
    ".\\\" (src/dump/program/synopsis.cc) and the table of options; edit them there.\n";
inline constexpr char kSynopsisEnd[] = ".\\\" End of what `make manual` makes.\n";

// The forms, in roff, one after another.
std::string ManualSynopsis();

// The page with the synopsis between its lines made anew; nothing for a
// page without them.
std::optional<std::string> WithSynopsis(const std::string& page);

// The option's tag in the OPTIONS section, the line after its .TP:
// ".BR \-h \", \" \-\-help".
std::string ManualOptionTag(const OptionEntry& entry);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_MANUAL_TEXT_H_
