// Files told apart on Windows by their volume and file index. The name is
// opened without asking to read or write, and sharing everything, so that
// no open of the converter's is refused for it and it refuses none.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/file_identity.h"

namespace chart2auto {
namespace {

bool Identify(HANDLE handle, BY_HANDLE_FILE_INFORMATION& information) {
  return GetFileInformationByHandle(handle, &information) != 0;
}

}  // namespace

bool IsFileNamed(PlatformHandle handle, const char* name) {
  const HANDLE named = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a;
  BY_HANDLE_FILE_INFORMATION b;
  const bool same = Identify(named, a) && Identify(reinterpret_cast<HANDLE>(handle), b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                    a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  CloseHandle(named);
  return same;
}

}  // namespace chart2auto
