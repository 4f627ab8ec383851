// The records a user selects by number: "5", "5-9", "30-", "1,4,7-9".

#ifndef CHART2AUTO_DUMP_FIELDS_RECORD_LIST_H_
#define CHART2AUTO_DUMP_FIELDS_RECORD_LIST_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chart2auto {

// A record's number as the output shows it. Numbers run to 2^64 - 1
// whatever the machine, as a pipe may deliver any number of records.
using RecordNumber = uint64_t;

class RecordList {
 public:
  // Every record.
  RecordList() = default;

  // Comma-separated items, each a number, a range "first-last" or an open
  // range "first-"; nullopt for anything else, an empty item or a range
  // that runs backwards.
  static std::optional<RecordList> Parse(const std::string& text);

  bool Contains(RecordNumber number) const;
  // The lowest number selected from `number` on; none past the last.
  std::optional<RecordNumber> NextFrom(RecordNumber number) const;
  // The highest number selected; none for an open range or every record.
  std::optional<RecordNumber> Last() const;

 private:
  struct Range {
    RecordNumber first;
    std::optional<RecordNumber> last;  // none: to the end
  };
  std::vector<Range> ranges_;
  bool all_ = true;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FIELDS_RECORD_LIST_H_
