// Little-endian encoding of fixed-width values in byte images.
//
// REQUIRES for every function: the pointer addresses at least as many bytes
// as the width named in the function's name.

#ifndef CHART2AUTO_RECORDS_BYTE_ORDER_H_
#define CHART2AUTO_RECORDS_BYTE_ORDER_H_

#include <bit>
#include <cstdint>
#include <cstring>

namespace chart2auto {

inline uint16_t DecodeFixed16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// On a little-endian host the bytes are the value: one load instead of a
// shift per byte, which the compiler does not always merge on its own.
inline constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

inline uint32_t DecodeFixed32(const uint8_t* p) {
  if constexpr (kHostIsLittleEndian) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

inline uint64_t DecodeFixed64(const uint8_t* p) {
  if constexpr (kHostIsLittleEndian) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  return uint64_t{DecodeFixed32(p)} | (uint64_t{DecodeFixed32(p + 4)} << 32);
}

inline void EncodeFixed16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

inline void EncodeFixed32(uint8_t* p, uint32_t v) {
  if constexpr (kHostIsLittleEndian) {
    std::memcpy(p, &v, sizeof v);
    return;
  }
  EncodeFixed16(p, static_cast<uint16_t>(v));
  EncodeFixed16(p + 2, static_cast<uint16_t>(v >> 16));
}

inline void EncodeFixed64(uint8_t* p, uint64_t v) {
  if constexpr (kHostIsLittleEndian) {
    std::memcpy(p, &v, sizeof v);
    return;
  }
  EncodeFixed32(p, static_cast<uint32_t>(v));
  EncodeFixed32(p + 4, static_cast<uint32_t>(v >> 32));
}

// Two's-complement views of the same bytes.
inline int16_t DecodeInt16(const uint8_t* p) {
  return static_cast<int16_t>(DecodeFixed16(p));
}
inline int32_t DecodeInt32(const uint8_t* p) {
  return static_cast<int32_t>(DecodeFixed32(p));
}
inline void EncodeInt16(uint8_t* p, int16_t v) {
  EncodeFixed16(p, static_cast<uint16_t>(v));
}
inline void EncodeInt32(uint8_t* p, int32_t v) {
  EncodeFixed32(p, static_cast<uint32_t>(v));
}

// IEEE 754 binary64, bit for bit.
inline double DecodeDouble(const uint8_t* p) {
  return std::bit_cast<double>(DecodeFixed64(p));
}
inline void EncodeDouble(uint8_t* p, double v) {
  EncodeFixed64(p, std::bit_cast<uint64_t>(v));
}

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_BYTE_ORDER_H_
