// Standard output through one buffer of fixed size, written through the
// platform as it fills. A reader that has gone (a closed pipe) and a failed
// write end the output by exception, so that the program stops at once;
// for a mode that answers with its exit status, a reader that has gone
// instead leaves the output discarding what follows.

#ifndef CHART2AUTO_DUMP_OUTPUT_H_
#define CHART2AUTO_DUMP_OUTPUT_H_

#include <string>
#include <string_view>

#include "dump/text_buffer.h"
#include "platform/platform_file.h"

namespace chart2auto {

// The reading end of the output was closed: nothing more is wanted.
struct OutputClosed {};

// A write failed for another reason, given in the system's words.
struct OutputFailed {
  std::string reason;
};

class Output {
 public:
  // Text goes to a console as characters (platform/text_output.h); bytes
  // go everywhere exactly as they are.
  enum class Kind { kText, kBytes };

  explicit Output(PlatformHandle handle, Kind kind = Kind::kText);
  // Output kept in memory, for a build without files (the browser module).
  Output() : Output(kInvalidHandle) { inMemory_ = true; }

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
  // Writes what is held. Throws OutputFailed, and OutputClosed unless
  // DiscardWhenClosed() was called.
  void Flush();
  // From now on a reader that goes away is no failure: what is written
  // after it is discarded, and ReaderGone() tells.
  void DiscardWhenClosed() { discardWhenClosed_ = true; }
  bool ReaderGone() const { return readerGone_; }
  // Everything written to an output kept in memory, after Flush().
  const std::string& Kept() const { return kept_; }

 private:
  static constexpr size_t kFlushSize = 64 * 1024;

  void WriteToFile();  // output_file.cc

  PlatformHandle handle_;
  Kind kind_;
  bool inMemory_ = false;
  bool discardWhenClosed_ = false;
  bool readerGone_ = false;
  TextBuffer buffer_;
  std::string kept_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_OUTPUT_H_
