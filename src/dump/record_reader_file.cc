// The reader's side that reads files through the platform, apart from the
// rest so that a build without files (the browser module) reads memory only.

#include "dump/record_reader.h"

namespace chart2auto {

bool RecordReader::Open(const std::string& name, std::string& error) {
  int32_t code = 0;
  handle_ = name == "-" ? StandardInput(code) : OpenFileToShow(name.c_str(), code);
  if (handle_ == kInvalidHandle) error = ErrorText(code);
  return handle_ != kInvalidHandle;
}

std::string RecordReader::ReadFromFile(std::span<uint8_t> into, size_t& delivered) {
  const int32_t code = ReadFully(handle_, into, delivered);
  return code != 0 ? ErrorText(code) : std::string();
}

size_t RecordReader::SkipInFile(size_t records) {
  return static_cast<size_t>(SkipWholeBlocks(handle_, recordSize_, records));
}

void RecordReader::CloseFile() {
  chart2auto::CloseFile(handle_);
}

}  // namespace chart2auto
