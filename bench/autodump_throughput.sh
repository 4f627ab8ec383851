#!/usr/bin/env bash
# autodump_throughput.sh AUTODUMP CHART2AUTO SAMPLE SEEDED_BYTES
#
# autodump on a large chart file, as a user with a large collection runs it:
#   - throughput of the table, --json and --csv of 100 MB files, output to
#     /dev/null, by wall time and by CPU time (on a busy machine the second
#     is the steadier), and each time against md5sum's on the same file in
#     the same run ("x md5sum": how many times as long; the goal is 3 or
#     less whatever the bytes): a chart file and an AUTO.DAT of the sample's
#     records repeated, and random bytes read as either, whose texts hold
#     every byte and whose numbers take every exponent and fraction (the
#     slowest values to write in decimal), the same bytes at every run,
#     from SEEDED_BYTES with seed 19;
#   - --check on the sample and on a 1 GiB sparse chart file;
#   - peak memory of every mode on the sample and on the 1 GiB sparse file.
set -euo pipefail
autodump=$(realpath "$1")
converter=$(realpath "$2")
sample=$(realpath "$3")
seeded_bytes=$(realpath "$4")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The sample's records repeated to 100 MB (whole records only).
copies=$(((100 * 1000 * 1000 + $(stat -c %s "$sample") - 1) / $(stat -c %s "$sample")))
for ((i = 0; i < copies; i++)); do echo "$sample"; done | xargs cat >big.dat
"$seeded_bytes" $(((100 * 1000 * 1000 + 483) / 484 * 484)) 19 >random.dat
"$seeded_bytes" $(((100 * 1000 * 1000 + 1303) / 1304 * 1304)) 19 >random-charts.dat
truncate -s 1G sparse.dat
"$converter" "$sample" # AUTO.DAT of the sample
cp AUTO.DAT other.dat
# The sample's AUTO.DAT repeated to 100 MB.
copies=$(((100 * 1000 * 1000 + $(stat -c %s AUTO.DAT) - 1) / $(stat -c %s AUTO.DAT)))
for ((i = 0; i < copies; i++)); do echo AUTO.DAT; done | xargs cat >big-auto.dat

# wall and CPU seconds of one run: "WALL CPU".
seconds() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' "$work/time"
}

# The best of three runs of a command: "WALL CPU".
best_of_three() {
  local best=99999 cpu=99999
  for _ in 1 2 3; do
    read -r t c < <(seconds "$@")
    best=$(awk -v a="$t" -v b="$best" 'BEGIN { print (a < b ? a : b) }')
    cpu=$(awk -v a="$c" -v b="$cpu" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$best $cpu"
}

# md5sum's best of three on the file that the next throughput lines read.
md5sum_on() {
  read -r md5Wall md5Cpu < <(best_of_three md5sum "$1")
  printf "%-34s wall %5.2f s   cpu %5.2f s\n" "md5sum" "$md5Wall" "$md5Cpu"
}

# The best of three runs, as MB/s of input (the last argument) by wall and
# by CPU time, and as times md5sum's (md5sum_on) by each.
throughput() {
  local input=${*: -1}
  read -r t c < <(best_of_three "$autodump" "$@")
  awk -v s="$(stat -c %s "$input")" -v t="$t" -v c="$c" -v m="$*" \
    -v mt="$md5Wall" -v mc="$md5Cpu" 'function r(a, b) { return a / (b > 0 ? b : 0.01) } BEGIN {
    printf "%-34s wall %5.2f s %7.1f MB/s %5.2f x md5sum   cpu %5.2f s %7.1f MB/s %5.2f x md5sum\n",
      m, t, r(s, t) / 1e6, r(t, mt), c, r(s, c) / 1e6, r(c, mc) }'
}

# throughput of the table, --json and --csv of a file.
every_format() {
  md5sum_on "${*: -1}"
  throughput "$@"
  throughput --json "$@"
  throughput --csv "$@"
}

echo "== throughput on a $(($(stat -c %s big.dat) / 1000000)) MB chart file, output to /dev/null"
every_format --charts big.dat
echo "== throughput on a $(($(stat -c %s big-auto.dat) / 1000000)) MB AUTO.DAT, output to /dev/null"
every_format big-auto.dat

echo "== throughput on a $(($(stat -c %s random.dat) / 1000000)) MB AUTO.DAT of random bytes, output to /dev/null"
every_format random.dat
echo "== throughput on a $(($(stat -c %s random-charts.dat) / 1000000)) MB chart file of random bytes, output to /dev/null"
every_format --charts random-charts.dat

echo "== --check (wall and CPU seconds)"
printf "%-24s %s\n" "sample" "$(seconds "$autodump" --check "$sample")"
printf "%-24s %s\n" "1 GiB sparse file" "$(seconds "$autodump" --check sparse.dat)"

peak() {
  /usr/bin/time -f %M "$autodump" "$@" 2>&1 >/dev/null | tail -1
}

echo "== peak memory (KiB): sample, 1 GiB sparse file"
while read -r mode; do
  # shellcheck disable=SC2086
  printf "%-28s %8s %8s\n" "${mode:-table}" "$(peak $mode "$sample")" "$(peak $mode sparse.dat)"
done <<'MODES'
--charts
--charts --json
--charts --csv
--check
MODES
printf "%-28s %8s %8s\n" "AUTO.DAT table" "$(peak AUTO.DAT)" "$(peak sparse.dat)"
printf "%-28s %8s %8s\n" "AUTO.DAT --json" "$(peak --json AUTO.DAT)" "$(peak --json sparse.dat)"
printf "%-28s %8s %8s\n" "--diff" "$(peak --diff AUTO.DAT other.dat)" \
  "$(peak --diff sparse.dat sparse.dat)"
