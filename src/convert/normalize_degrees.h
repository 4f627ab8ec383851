// Reduction of an angle in degrees to one turn.

#ifndef CHART2AUTO_CONVERT_NORMALIZE_DEGREES_H_
#define CHART2AUTO_CONVERT_NORMALIZE_DEGREES_H_

namespace chart2auto {

// x reduced to [0, 360] with extended-precision intermediates: 360 itself
// comes back for tiny negative x whose sum with 360 rounds to 360.
// Throws EInvalidOp for a NaN or an infinite x.
double NormalizeDegrees(double x);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_NORMALIZE_DEGREES_H_
