// The file side of readers and outputs in a build without files (the
// browser module): there, readers read memory and outputs keep what is
// written, so these are never reached.

#include "dump/io/dump_failure.h"
#include "dump/io/output.h"
#include "dump/io/record_reader.h"

namespace chart2auto {

void RecordReader::Open(const std::string& name) {
  throw DumpFailure(DumpFailure::Kind::kInput, "cannot read " + name + ": no files in this build");
}

std::string RecordReader::ReadFromFile(std::span<uint8_t>, size_t& delivered) {
  delivered = 0;
  return "no files in this build";
}

uint64_t RecordReader::SkipInFile(uint64_t) {
  return 0;
}

void RecordReader::CloseFile() {}

Output Output::ToStandardOutput() {
  return Output();
}

bool Output::Interactive() const {
  return false;
}

void Output::WriteToFile() {
  throw DumpFailure(DumpFailure::Kind::kOutput, "no files in this build");
}

}  // namespace chart2auto
