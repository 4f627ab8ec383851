// The pairs of code pages as people name them on autodump's command line,
// and the list of them that `autodump --code-pages` shows.

#ifndef CHART2AUTO_DUMP_PROGRAM_CODE_PAGE_NAMES_H_
#define CHART2AUTO_DUMP_PROGRAM_CODE_PAGE_NAMES_H_

#include <string>
#include <string_view>

#include "platform/code_page_data.h"

namespace chart2auto {

// The pair that a person names: "ANSI/OEM" as PairName writes it, a
// Windows locale ("pl-PL", "sr-Latn-RS"), a language tag that begins with
// one ("pt-BR-u-nu-latn"), or a Unix locale ("pl_PL.UTF-8", "C.UTF-8"),
// whose pair is the one the converter takes under that LC_ALL. Throws
// DumpFailure (kUsage) when no Windows system has such a pair or locale.
CodePagePair CodePagesNamed(std::string_view name);

// One line per pair, in the order of the pairs: a mark ("*" for inEffect),
// the pair, and the Windows locales whose systems have it, in the order of
// their names.
std::string CodePagesList(CodePagePair inEffect);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_CODE_PAGE_NAMES_H_
