// The field-by-field conversion of a prepared chart into the AUTO.DAT record.

#ifndef CHART2AUTO_CONVERT_CONVERT_CHART_H_
#define CHART2AUTO_CONVERT_CONVERT_CHART_H_

#include <cstddef>
#include <cstdint>

#include "convert/conversion_step.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

// Overwrites target field by field from chart. Bytes beyond each text's new
// length (other than the date text's) keep what an earlier chart left there.
// Throws, in the order of the fields: ERangeError for houseSystem, chartType
// or chartVariant outside int16; EInvalidOp when a signalling NaN is loaded
// or the opposite of a non-finite midheaven is taken; EOverflow for a value
// that a six-byte real cannot hold. A failure leaves target half written.
//
// With a position, the conversion writes there where it stands before each
// field, so that after a failure it names the field that failed. The record
// written is the same with or without it.
void ConvertChart(const ChartRecord& chart, AutoRecord& target,
                  ConversionPosition* position = nullptr);

// Sets (on) or clears bit `bit` (0..31) of field, widened with its sign.
// Throws ERangeError, leaving field unchanged, when a result leaves int16.
void SetFlagBit(int16_t& field, uint8_t bit, bool on);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_CONVERT_CHART_H_
