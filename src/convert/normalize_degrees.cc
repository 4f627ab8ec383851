#include "convert/normalize_degrees.h"

#include <cmath>

#include "base/failure.h"
#include "records/extended80.h"

namespace chart2auto {
namespace {

constexpr Extended80 kFullTurn = Extended80::FromImage(0x4007, 0xB400000000000000);  // 360

}  // namespace

double NormalizeDegrees(double x) {
  // A NaN fails the sign test below, an infinity the subtraction (inf - inf).
  if (!std::isfinite(x)) RaiseFailure<EInvalidOp>();
  const Extended80 angle = Extended80::FromDouble(x);
  const Extended80 turns = (angle / kFullTurn).Truncated();
  double r = (angle - turns * kFullTurn).ToDouble();
  if (r < 0) r = (Extended80::FromDouble(r) + kFullTurn).ToDouble();
  return r;
}

}  // namespace chart2auto
