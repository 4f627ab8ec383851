/*
 * Checks the JSON text writers. AppendJsonString is compared with expected quoted strings for
 * quotes, backslashes, embedded NULs, ASCII and C1 controls, and UTF-8 that is kept as it is. A
 * JsonWriter call chain mixing nested objects, arrays and scalars is compared with one whole
 * expected text.
 */
#include "dump/text/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace chart2auto {
namespace {

// Starts from an empty string, so the result is exactly what AppendJsonString appends.
std::string Quoted(std::string_view utf8) {
  std::string out;
  AppendJsonString(out, utf8);
  return out;
}

TEST(JsonStringTest, EscapesQuotesBackslashesAndControls) {
  const struct {
    std::string utf8;
    std::string json;
  } kCases[] = {
      {"plain", R"("plain")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\dir\)", R"("C:\\dir\\")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\x01\x1F\n\t", R"("\u0001\u001f\u000a\u0009")"},
      {"\x7F", R"("\u007f")"},
      {"\xC2\x81\xC2\x9F", R"("\u0081\u009f")"},                             // C1 controls
      {"\xC2\xA0\xC3\xA9\xE2\x96\x91", "\"\xC2\xA0\xC3\xA9\xE2\x96\x91\""},  // nbsp, é, ░ kept
  };
  for (const auto& c : kCases) EXPECT_EQ(Quoted(c.utf8), c.json) << c.json;
}

TEST(JsonWriterTest, SeparatesMembersAndElements) {
  JsonWriter json;
  json.BeginObject().Key("a").Integer(-1).Key("b").BeginArray();
  json.Number("1.5").String("x").BeginObject().EndObject().EndArray();
  json.Key("c").BeginObject().Key("d").BeginArray().EndArray().EndObject();
  json.Key("e").BeginArray().Bool(true).Bool(false).Null().EndArray().EndObject();
  // Commas appear only between siblings, never after an opening bracket or a key, so an empty {}
  // or [] stays empty.
  EXPECT_EQ(json.text(), R"({"a":-1,"b":[1.5,"x",{}],"c":{"d":[]},"e":[true,false,null]})");
}

}  // namespace
}  // namespace chart2auto
