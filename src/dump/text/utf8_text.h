// Bytes from outside the records (file names, the user's words, the
// system's reasons) made into text that terminals and tools take: one line
// of valid UTF-8, whatever the bytes.

#ifndef CHART2AUTO_DUMP_TEXT_UTF8_TEXT_H_
#define CHART2AUTO_DUMP_TEXT_UTF8_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace chart2auto {

// The bytes for a line of text: UTF-8 characters as they are, and each byte
// of a control character (C0, DEL, C1), of a line or paragraph separator
// (U+2028, U+2029) or of a piece that is not UTF-8 as \xNN, two upper-case
// hex digits, as the table shows record bytes.
std::string ShownBytes(std::string_view bytes);

// The length of the UTF-8 character that starts at bytes[at]; 0 when none
// does, with `piece` set to the length of the maximal piece there that is
// not UTF-8 (a maximal subpart, as Unicode calls it). REQUIRES: at < size.
size_t Utf8CharacterLength(std::string_view bytes, size_t at, size_t& piece);

// The bytes as valid UTF-8: each maximal piece that is not UTF-8 (a maximal
// subpart, as Unicode calls it) replaced by U+FFFD, everything else kept.
std::string RepairedUtf8(std::string_view bytes);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_UTF8_TEXT_H_
