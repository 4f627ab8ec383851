// The converter's failures. A failure is raised at the failing check, passes
// out of the run uncaught and is reported once, at the top (report.h).
//
// The class names and messages are part of the report and must not change.

#ifndef CHART2AUTO_BASE_FAILURE_H_
#define CHART2AUTO_BASE_FAILURE_H_

#include <array>
#include <cstdint>

namespace chart2auto {

using FailureMessage = std::array<char, 40>;

// The message of an I/O error code: the converter's own table, or
// "I/O error <code>" for a code outside it, zero-terminated.
FailureMessage IoErrorMessage(int32_t code);

class Exception {
 public:
  virtual ~Exception() = default;

  virtual const char* ClassName() const { return "Exception"; }
  const char* Message() const { return message_.data(); }

  // The code address at which the failure was raised; 0 when unknown.
  uintptr_t address = 0;

 protected:
  explicit Exception(const char* message);

 private:
  // Every message fits: the longest is "Invalid floating point operation".
  FailureMessage message_{};
};

class EInOutError : public Exception {
 public:
  // The message comes from the I/O error table, by code alone.
  explicit EInOutError(int32_t code);
  const char* ClassName() const override { return "EInOutError"; }
  int32_t Code() const { return code_; }

 private:
  int32_t code_;
};

class EExternal : public Exception {
  using Exception::Exception;
};

class EIntError : public EExternal {
  using EExternal::EExternal;
};

class ERangeError : public EIntError {
 public:
  ERangeError() : EIntError("Range check error") {}
  const char* ClassName() const override { return "ERangeError"; }
};

class EMathError : public EExternal {
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char* ClassName() const override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char* ClassName() const override { return "EOverflow"; }
};

class EHeapException : public Exception {
  using Exception::Exception;
};

class EOutOfMemory : public EHeapException {
 public:
  EOutOfMemory() : EHeapException("Out of memory") {}
  const char* ClassName() const override { return "EOutOfMemory"; }
};

// Abandons the run with a new failure of class E, stamped with the code
// address just after the call of RaiseFailure.
template <class E, class... Args>
[[noreturn]] [[gnu::noinline]] void RaiseFailure(Args... args) {
  E failure(args...);
#ifndef __EMSCRIPTEN__  // WebAssembly code has no address in memory
  failure.address =
      reinterpret_cast<uintptr_t>(__builtin_extract_return_addr(__builtin_return_address(0)));
#endif
  throw failure;
}

// Throws ERangeError unless value fits in int16.
inline int16_t CheckedInt16(int32_t value) {
  if (value < INT16_MIN || value > INT16_MAX) RaiseFailure<ERangeError>();
  return static_cast<int16_t>(value);
}

}  // namespace chart2auto

#endif  // CHART2AUTO_BASE_FAILURE_H_
