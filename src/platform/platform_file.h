// The platform's file calls as the record files need them. Every call that
// fails gives the platform's error code for the condition; 0 means success.
// The codes follow the converter's I/O error table where its message
// describes the condition (2 not found, 3 invalid name, 4 too many open
// files, 5 access denied) and never take 100 or 101, which stand for short
// reads and writes.

#ifndef CHART2AUTO_PLATFORM_PLATFORM_FILE_H_
#define CHART2AUTO_PLATFORM_PLATFORM_FILE_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace chart2auto {

using PlatformHandle = intptr_t;
inline constexpr PlatformHandle kInvalidHandle = -1;

// Opens an existing file for reading. While it is open, others may read it
// but nothing may be created over it (CreateFileForUpdate refuses it).
PlatformHandle OpenFileForReading(const char* name, int32_t& errorCode);

// Standard input as a chart source, held like a file opened for reading.
PlatformHandle StandardInput(int32_t& errorCode);

// Opens an existing file for reading only, as a tool that shows files does:
// nothing is held, and a failure's code names the system's own reason.
PlatformHandle OpenFileToShow(const char* name, int32_t& errorCode);

// Standard input as OpenFileToShow opens a file: redirected from a
// directory, it is refused with the reason a named directory gets.
PlatformHandle StandardInputToShow(int32_t& errorCode);

// Standard input's handle as it stands, to ask about; StandardInput takes it
// as the chart source.
PlatformHandle StandardInputHandle();

// Standard output and standard error, for WriteOnce.
PlatformHandle StandardOutput();
PlatformHandle StandardError();

// Whether the handle is an interactive terminal or console: a person types
// there, so no records can come from it and no binary bytes belong there.
bool IsInteractive(PlatformHandle handle);

// Whether the system answers that nothing of this name exists (no such file,
// or no such folder on its way). Any other answer, a refusal to look
// included, counts as something being there.
bool FileIsMissing(const char* name);

// The name as a full path, from the root (POSIX) or the drive (Windows):
// relative names are taken from the current directory. The name itself
// where the system cannot tell.
std::string FullPathName(const char* name);

// Whether a write failed because the reading end of a pipe was closed.
bool IsClosedPipe(int32_t errorCode);

// The system's words for a code from this layer ("No such file or directory").
std::string ErrorText(int32_t errorCode);

// Creates the file, or empties an existing one, for reading and writing.
// Fails, leaving the file as it was, when it is a file held open for reading,
// a directory, or, having existed before the call, read-only (of any kind).
// A file that the call creates is never refused, whatever its mode. Devices
// are written as they are; a FIFO is opened for writing only, which waits
// for its reader.
PlatformHandle CreateFileForUpdate(const char* name, int32_t& errorCode);

// Reads until `buffer` is full or the input ends; `delivered` tells how far.
// Input that arrives in pieces is collected, also from a non-blocking pipe.
int32_t ReadFully(PlatformHandle handle, std::span<uint8_t> buffer, size_t& delivered);

// Moves the read position of a file that can be positioned (a regular file)
// forward over up to `count` blocks of `blockSize` bytes, as many whole ones
// as the file still holds, and returns how many it passed over. Pipes,
// terminals and devices pass over none: they are to be read through.
uint64_t SkipWholeBlocks(PlatformHandle handle, uint64_t blockSize, uint64_t count);

// One write call; `accepted` tells how many bytes the platform took.
int32_t WriteOnce(PlatformHandle handle, std::span<const uint8_t> bytes, size_t& accepted);

// Closes a handle from OpenFileForReading or CreateFileForUpdate, or lets go
// of standard input without closing it.
int32_t CloseFile(PlatformHandle handle);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_PLATFORM_FILE_H_
