#include "platform/file_system.h"

namespace chart2auto {
namespace {

// Null until a test chooses: constant-initialized, so that a choice made
// while a program's globals are built holds whatever their order.
FileSystem* chosen = nullptr;

}  // namespace

FileSystem& ActiveFileSystem() {
  return chosen != nullptr ? *chosen : SystemFileSystem();
}

void UseFileSystem(FileSystem& fileSystem) {
  chosen = &fileSystem;
}

}  // namespace chart2auto
