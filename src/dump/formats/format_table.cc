/*
 * Holds the fixed list of output formats, the table first, and finds one by its name or by its
 * option. Each lookup returns null when nothing matches.
 */
#include "dump/formats/format_table.h"

#include <algorithm>

namespace chart2auto {

// Each defined in the format's own file.
extern const OutputFormat kTableFormat;
extern const OutputFormat kJsonFormat;
extern const OutputFormat kCsvFormat;
extern const OutputFormat kRawFormat;

namespace {

// OutputFormats returns the formats in this order.
constexpr const OutputFormat* kFormats[] = {&kTableFormat, &kJsonFormat, &kCsvFormat, &kRawFormat};

}  // namespace

std::span<const OutputFormat* const> OutputFormats() {
  return kFormats;
}

const OutputFormat* FormatNamed(std::string_view name) {
  const auto* found =
      std::find_if(std::begin(kFormats), std::end(kFormats),
                   [name](const OutputFormat* format) { return format->name == name; });
  return found == std::end(kFormats) ? nullptr : *found;
}

const OutputFormat* FormatOfOption(std::string_view option) {
  const auto* found =
      std::find_if(std::begin(kFormats), std::end(kFormats), [option](const OutputFormat* format) {
        // An empty option string never matches the default format, whose option is empty.
        return !format->option.empty() && format->option == option;
      });
  return found == std::end(kFormats) ? nullptr : *found;
}

}  // namespace chart2auto
