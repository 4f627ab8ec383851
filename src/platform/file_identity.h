// Whether an open handle and a name lead to the same file, whichever names
// (links, relative or full paths) were used: what a test's file system asks
// to pick out the file whose calls it makes fail.

#ifndef CHART2AUTO_PLATFORM_FILE_IDENTITY_H_
#define CHART2AUTO_PLATFORM_FILE_IDENTITY_H_

#include "platform/platform_file.h"

namespace chart2auto {

// False also where either cannot be asked about (no such file, a closed handle).
bool IsFileNamed(PlatformHandle handle, const char* name);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_FILE_IDENTITY_H_
