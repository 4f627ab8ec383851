/* The floor under chart2auto as a process: the same system calls on the same
 * files, with no conversion at all. Each chart's first 484 bytes stand in for
 * its record. Linked statically, so that nothing but the file work and the
 * C library's start-up is counted.
 *
 *   process_floor CHARTFILE     (writes AUTO.DAT in the current directory)
 */

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kChartSize = 1304, kAutoSize = 484, kCharts = 31 };

int main(int argc, char** argv) {
  static unsigned char chart[kChartSize];
  struct stat status;
  if (argc < 2) return 1;
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  int in = open(argv[1], O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0 || fstat(in, &status) != 0) return 1;
  int out = open("AUTO.DAT", O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (out < 0 || fstat(out, &status) != 0 || ftruncate(out, 0) != 0) return 2;
  if (read(in, chart, kChartSize) != kChartSize) return 1;
  for (int k = 0; k < kCharts; ++k) {
    if (read(in, chart, kChartSize) != kChartSize) return 1;
    if (write(out, chart, kAutoSize) != kAutoSize) return 1;
  }
  close(out);
  close(in);
  return 0;
}
