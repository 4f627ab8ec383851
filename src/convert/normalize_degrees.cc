#include "convert/normalize_degrees.h"

#include <cmath>

#include "base/failure.h"

namespace chart2auto {

double NormalizeDegrees(double x) {
  // A NaN fails the sign test below, an infinity the subtraction (inf - inf).
  if (!std::isfinite(x)) RaiseFailure<EInvalidOp>();
  const long double turns = std::trunc(static_cast<long double>(x) / 360.0L);
  double r = static_cast<double>(x - turns * 360.0L);
  if (r < 0) r = static_cast<double>(r + 360.0L);
  return r;
}

}  // namespace chart2auto
