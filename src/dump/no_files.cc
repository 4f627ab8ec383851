// The file side of readers and outputs in a build without files (the
// browser module): there, readers read memory and outputs keep what is
// written, so these are never reached.

#include "dump/output.h"
#include "dump/record_reader.h"

namespace chart2auto {

std::string RecordReader::ReadFromFile(std::span<uint8_t>, size_t& delivered) {
  delivered = 0;
  return "no files in this build";
}

size_t RecordReader::SkipInFile(size_t) {
  return 0;
}

void RecordReader::CloseFile() {}

void Output::WriteToFile() {
  throw OutputFailed{"no files in this build"};
}

}  // namespace chart2auto
