// Standard output through one buffer of fixed size, written through the
// platform as it fills, or kept in memory (the browser module). A reader
// that has gone (a closed pipe) and a failed write end the output with a
// DumpFailure, so that the program stops at once; for a mode that answers
// with its exit status, a reader that has gone instead leaves the output
// discarding what follows.

#ifndef CHART2AUTO_DUMP_IO_OUTPUT_H_
#define CHART2AUTO_DUMP_IO_OUTPUT_H_

#include <string>
#include <string_view>

#include "dump/io/text_buffer.h"
#include "platform/platform_file.h"

namespace chart2auto {

class Output {
 public:
  // Text goes to a console as characters (platform/text_output.h); bytes
  // go everywhere exactly as they are.
  enum class Kind { kText, kBytes };

  // Output kept in memory, for a build without files (the browser module).
  Output() : Output(kInvalidHandle) { inMemory_ = true; }
  // Standard output (output_file.cc).
  static Output ToStandardOutput();

  void SetKind(Kind kind) { kind_ = kind; }
  // Whether a person reads the output on a terminal or console.
  bool Interactive() const;

  void Write(std::string_view text) {
    buffer_.Append(text);
    Written();
  }
  // The text not yet written, to append to in place; call Written() after.
  TextBuffer& Pending() { return buffer_; }
  // Writes what is held once it is enough for one write.
  void Written() {
    if (buffer_.size() >= kFlushSize) Flush();
  }
  // Writes what is held. Throws DumpFailure: kOutput, or kReaderGone unless
  // DiscardWhenClosed() was called.
  void Flush();
  // From now on a reader that goes away is no failure: what is written
  // after it is discarded, and ReaderGone() tells.
  void DiscardWhenClosed() { discardWhenClosed_ = true; }
  bool ReaderGone() const { return readerGone_; }
  // Everything written to an output kept in memory, after Flush().
  const std::string& Kept() const { return kept_; }

 private:
  // A write's call costs a few microseconds whatever it writes, and a dump
  // of random bytes writes about 2 GB a second: large writes, but not so
  // large that the buffer leaves the processor's second-level cache.
  static constexpr size_t kFlushSize = 256 * 1024;

  explicit Output(PlatformHandle handle);
  void WriteToFile();  // output_file.cc

  PlatformHandle handle_;
  Kind kind_ = Kind::kText;
  bool inMemory_ = false;
  bool discardWhenClosed_ = false;
  bool readerGone_ = false;
  TextBuffer buffer_;
  std::string kept_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_IO_OUTPUT_H_
