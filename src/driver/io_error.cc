/*
 * Hands on the pending I/O code: TakeIoError returns it and resets it to 0, while CheckIoError
 * throws it as EInOutError.
 */
#include "driver/io_error.h"

#include "base/failure.h"

namespace chart2auto {

int32_t TakeIoError(int32_t& pendingIoError) {
  const int32_t code = pendingIoError;
  pendingIoError = 0;
  return code;
}

void CheckIoError(int32_t& pendingIoError) {
  if (pendingIoError != 0) RaiseFailure<EInOutError>(TakeIoError(pendingIoError));
}

}  // namespace chart2auto
