// Writes the synopsis of autodump's manual page anew from the forms of its
// command line and its table of options (`make manual`):
//
//   write_autodump_synopsis man/autodump.1.in
//
// Only the lines between the page's marks change; `git diff` shows how.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "dump/program/manual_text.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_autodump_synopsis PAGE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream page;
  page << in.rdbuf();
  if (!in) {
    std::cerr << "write_autodump_synopsis: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::optional<std::string> made = chart2auto::WithSynopsis(page.str());
  if (!made) {
    std::cerr << "write_autodump_synopsis: " << argv[1] << " has no marks around its synopsis\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << *made;
  return out.flush() ? 0 : 1;
}
