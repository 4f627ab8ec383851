// The rewriting of a chart's date text into eight digits or dashes.

#ifndef CHART2AUTO_CONVERT_DATE_TEXT_H_
#define CHART2AUTO_CONVERT_DATE_TEXT_H_

#include "records/counted_text.h"

namespace chart2auto {

// The Julian day from which a date text is kept in its first 8 characters;
// before it, the 5th character is dropped.
inline constexpr double kDateTextReformDay = 1721057.5;

// Writes exactly 8 characters, each a digit or '-', made from the chart's
// date text (its first 9 characters count) by the rule for julianDay.
void RewriteDateText(TextSource chartDate, double julianDay, TextField dest);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_DATE_TEXT_H_
