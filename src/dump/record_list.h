// The records a user selects by number: "5", "5-9", "30-", "1,4,7-9".

#ifndef CHART2AUTO_DUMP_RECORD_LIST_H_
#define CHART2AUTO_DUMP_RECORD_LIST_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace chart2auto {

class RecordList {
 public:
  // Every record.
  RecordList() = default;

  // Comma-separated items, each a number, a range "first-last" or an open
  // range "first-"; nullopt for anything else, an empty item or a range
  // that runs backwards.
  static std::optional<RecordList> Parse(const std::string& text);

  bool Contains(size_t number) const;
  // The lowest number selected from `number` on; none past the last.
  std::optional<size_t> NextFrom(size_t number) const;
  // The highest number selected; none for an open range or every record.
  std::optional<size_t> Last() const;

 private:
  struct Range {
    size_t first;
    std::optional<size_t> last;  // none: to the end
  };
  std::vector<Range> ranges_;
  bool all_ = true;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_LIST_H_
