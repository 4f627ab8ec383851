// The reader's side that reads files through the platform, apart from the
// rest so that a build without files (the browser module) reads memory only.

#include "dump/io/record_reader.h"

namespace chart2auto {

void RecordReader::Open(const std::string& name) {
  int32_t code = 0;
  name_ = name == "-" ? "standard input" : name;
  handle_ = name == "-" ? StandardInputToShow(code) : OpenFileToShow(name.c_str(), code);
  if (handle_ == kInvalidHandle) {
    throw DumpFailure(DumpFailure::Kind::kInput, "cannot read " + name_ + ": " + ErrorText(code));
  }
}

std::string RecordReader::ReadFromFile(std::span<uint8_t> into, size_t& delivered) {
  const int32_t code = ReadFully(handle_, into, delivered);
  return code != 0 ? ErrorText(code) : std::string();
}

uint64_t RecordReader::SkipInFile(uint64_t records) {
  return SkipWholeBlocks(handle_, recordSize_, records);
}

void RecordReader::CloseFile() {
  chart2auto::CloseFile(handle_);
}

}  // namespace chart2auto
