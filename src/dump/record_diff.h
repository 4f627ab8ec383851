// Two AUTO.DAT files, or two chart files, compared field by field as they
// are read. Each differing field is told with its record, its name, the
// value in each file and the bytes behind the values; unused ranges and the
// bytes carried over behind a text's length are compared too, but told
// apart from the fields. A one-line summary ends the text form; the JSON
// form is one object per difference.

#ifndef CHART2AUTO_DUMP_RECORD_DIFF_H_
#define CHART2AUTO_DUMP_RECORD_DIFF_H_

#include <string>

#include "dump/dump_layout.h"
#include "dump/output.h"
#include "dump/record_list.h"
#include "dump/record_reader.h"

namespace chart2auto {

struct DiffInput {
  RecordReader& reader;
  std::string name;  // its bytes as they come: the forms make them text
};

struct DiffOptions {
  RecordLayout layout = RecordLayout::kAuto;
  RecordList selected;
  bool json = false;
};

// Whether the files differ in the selected records. A failed read shows in
// the readers' error(); the differences up to then are written, and neither
// a summary nor the records of one file alone. Once out's reader is gone,
// the first difference ends the comparison.
bool DiffRecords(DiffInput a, DiffInput b, const DiffOptions& options, Output& out);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_DIFF_H_
