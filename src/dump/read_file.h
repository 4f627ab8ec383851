// Whole files read into memory, with the system's reason when they cannot be.

#ifndef CHART2AUTO_DUMP_READ_FILE_H_
#define CHART2AUTO_DUMP_READ_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace chart2auto {

// Reads every byte of the named file into bytes. On failure returns false
// and sets error to the system's reason ("No such file or directory").
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_READ_FILE_H_
