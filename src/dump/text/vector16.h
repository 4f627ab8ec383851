// Sixteen bytes as one vector of the compiler's: on every processor, in its
// own vector instructions where it has them and in plain ones otherwise.
// The dumps scan and write record bytes sixteen at a time with it, loaded
// and stored by memcpy. No function takes or returns one: without vector
// registers (i686) that would change the calling convention.

#ifndef CHART2AUTO_DUMP_TEXT_VECTOR16_H_
#define CHART2AUTO_DUMP_TEXT_VECTOR16_H_

#include <cstdint>

namespace chart2auto {

using Vector16 = uint8_t __attribute__((vector_size(16)));

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_VECTOR16_H_
