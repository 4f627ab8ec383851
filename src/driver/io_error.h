// The pending I/O error code of a run: every record operation leaves its
// failure's code here, and the run takes it (a silent ending) or checks it
// (a failure) before going on.

#ifndef CHART2AUTO_DRIVER_IO_ERROR_H_
#define CHART2AUTO_DRIVER_IO_ERROR_H_

#include <cstdint>

namespace chart2auto {

// The converter's own codes for a record that did not fit in one go.
inline constexpr int32_t kShortReadError = 100;
inline constexpr int32_t kShortWriteError = 101;

// The pending code, which is reset to 0.
int32_t TakeIoError(int32_t& pendingIoError);

// Throws EInOutError for a pending code, taking it; otherwise does nothing.
void CheckIoError(int32_t& pendingIoError);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_IO_ERROR_H_
