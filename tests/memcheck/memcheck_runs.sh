#!/usr/bin/env bash
# memcheck_runs.sh CONVERTER SAMPLE
#
# Runs the converter under memcheck on the sample (exit 0, 31 records) and
# on the sample cut to 10 records (the report, exit 1, 9 records). Any
# memory error or definite leak makes valgrind exit with 99.
set -uo pipefail
converter=$1
sample=$2
command -v valgrind >/dev/null || { echo "valgrind not installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((10 * 1304)) "$sample" >"$work/ten-records.dat"

# memcheck CHARTFILE EXPECTED_EXIT EXPECTED_AUTO_DAT_SIZE
memcheck() {
  rm -f "$work/AUTO.DAT"
  (cd "$work" && valgrind -q --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite "$converter" "$1" >"$work/out")
  local code=$?
  local size
  size=$(stat -c %s "$work/AUTO.DAT")
  if [[ $code -ne $2 || $size -ne $3 ]]; then
    echo "FAIL: $1: exit $code (expected $2), AUTO.DAT $size bytes (expected $3)"
    cat "$work/out"
    return 1
  fi
  echo "ok: $1: exit $code, AUTO.DAT $size bytes, no memcheck error"
}

memcheck "$sample" 0 $((31 * 484)) &&
  memcheck "$work/ten-records.dat" 1 $((9 * 484))
