/* seeded_bytes COUNT SEED
 *
 * Writes COUNT bytes that look random to standard output, the same bytes
 * for the same seed on every machine: splitmix64's stream, each 64-bit
 * value written least significant byte first. For benchmark inputs that
 * must not change from run to run. */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static uint64_t state;

static uint64_t Next(void) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: seeded_bytes COUNT SEED\n", stderr);
    return 2;
  }
  unsigned long long count = strtoull(argv[1], NULL, 10);
  state = strtoull(argv[2], NULL, 10);
  unsigned char block[65536];
  while (count > 0) {
    size_t size = count < sizeof block ? (size_t)count : sizeof block;
    for (size_t i = 0; i < size; i += 8) {
      uint64_t value = Next();
      for (size_t k = 0; k < 8 && i + k < size; ++k) block[i + k] = (unsigned char)(value >> (8 * k));
    }
    if (fwrite(block, 1, size, stdout) != size) return 1;
    count -= size;
  }
  return fflush(stdout) == 0 ? 0 : 1;
}
