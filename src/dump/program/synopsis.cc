/*
 * Holds each form of the command line as a constant array of words and gathers the arrays in
 * kForms, which SynopsisForms hands out. The usage and manual texts expand each word by its kind.
 * The order of kForms is the order of the lines, and the first form with inHelp set is the one
 * that takes "Usage:". Every form but the last shows in --help.
 */
#include "dump/program/synopsis.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;
using Kind = SynopsisWord::Kind;

// A kFormats word carries no text: it is expanded from the formats that have a form for its
// entry's mode, so the same word can give different alternatives in kDump, kCheck and kDiff.
constexpr SynopsisWord kDumpAuto[] = {
    {Kind::kFormats, {}}, {Kind::kOptional, "--records"}, {Kind::kOperands, "AUTOFILE"}};
constexpr SynopsisWord kDumpCharts[] = {{Kind::kOption, "--charts"},
                                        {Kind::kFormats, {}},
                                        {Kind::kOptional, "--records"},
                                        {Kind::kOperands, "CHARTFILE"}};
constexpr SynopsisWord kCheck[] = {
    {Kind::kOption, "--check"}, {Kind::kFormats, {}}, {Kind::kOperands, "CHARTFILE"}};
constexpr SynopsisWord kDiff[] = {{Kind::kOptional, "--charts"},
                                  {Kind::kFormats, {}},
                                  {Kind::kOptional, "--records"},
                                  {Kind::kOption, "--diff"},
                                  {Kind::kOperands, "FILE_A FILE_B"}};
constexpr SynopsisWord kListPairs[] = {{Kind::kOption, "--code-pages"}};
constexpr SynopsisWord kHelpOrVersion[] = {{Kind::kEither, "--help --version"}};

constexpr SynopsisForm kForms[] = {
    {Action::kDump, kDumpAuto, true},
    {Action::kDump, kDumpCharts, true},
    {Action::kCheck, kCheck, true},
    {Action::kDiff, kDiff, true},
    {Action::kListCodePages, kListPairs, true},
    {Action::kHelp, kHelpOrVersion, false},
};

}  // namespace

std::span<const SynopsisForm> SynopsisForms() {
  return kForms;
}

}  // namespace chart2auto
