#!/usr/bin/env bash
# compare_processes.sh CHART2AUTO PROCESS_FLOOR SAMPLE [RUNS]
#
# chart2auto as a user runs it, against process_floor, which makes the same
# system calls on the same files without converting anything:
#   - user-space instructions of one run of each (callgrind);
#   - median wall time of RUNS runs of each, in alternation;
#   - read and write calls of one run on the sample (strace);
#   - peak memory on the sample and on a 1 GiB sparse chart file.
set -euo pipefail
converter=$(realpath "$1")
floor=$(realpath "$2")
sample=$(realpath "$3")
runs=${4:-400}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# median_wall: the median, in microseconds, of the times in the named file.
median() { sort -n "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

time_one() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

echo "== user-space instructions, one run on the sample"
ic=$(instructions "$converter" "$sample")
if=$(instructions "$floor" "$sample")
echo "chart2auto     $ic"
echo "process_floor  $if"
awk -v a="$ic" -v b="$if" 'BEGIN { printf "ratio          %.2f\n", a / b }'

echo "== wall time, median of $runs alternating runs (microseconds)"
: >"$work/converter.times"
: >"$work/floor.times"
for ((i = 0; i < runs; i++)); do
  time_one "$converter" "$sample" >>"$work/converter.times"
  time_one "$floor" "$sample" >>"$work/floor.times"
done
cm=$(median "$work/converter.times")
fm=$(median "$work/floor.times")
echo "chart2auto     $cm"
echo "process_floor  $fm"
awk -v a="$cm" -v b="$fm" 'BEGIN { printf "ratio          %.3f\n", a / b }'

echo "== read and write calls, one run on the sample"
strace -f -c -e trace=read,write -o "$work/strace.out" "$converter" "$sample"
awk '$NF == "read" || $NF == "write" { print $NF, $(NF - 1) }' "$work/strace.out" |
  sed 's/^/chart2auto     /'

echo "== peak memory (maximum resident set, KiB)"
truncate -s 1G "$work/sparse.dat"
for chartFile in "$sample" "$work/sparse.dat"; do
  rss=$(/usr/bin/time -f %M "$converter" "$chartFile" 2>&1 >/dev/null | tail -n 1)
  printf 'chart2auto     %-10s on %s (%s bytes)\n' "$rss" "$(basename "$chartFile")" \
    "$(stat -c %s "$chartFile")"
done
rss=$(/usr/bin/time -f %M "$floor" "$sample" 2>&1 >/dev/null | tail -n 1)
printf 'process_floor  %-10s on %s\n' "$rss" "$(basename "$sample")"
