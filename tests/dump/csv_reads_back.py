#!/usr/bin/env python3
"""csv_reads_back.py CSV JSONL

autodump's CSV golden, read back by a CSV parser, holds for every record
what the JSON golden holds: each text's characters, each slot of a group in
its own column, every number by the same literal, and in its last column
the pair of code pages that the JSON golden names on its first line.
"""
import csv
import json
import re
import sys

# The manual's rule that takes the guard against formulas off a cell.
GUARDED = re.compile(r"'+[=+\-@]")


def read_back(cell):
    return cell[1:] if GUARDED.match(cell) else cell


def expected_cells(record, code_pages):
    cells = {}
    for name, value in record.items():
        if isinstance(value, dict):
            cells[name] = value["text"]
        elif isinstance(value, list):
            for slot, item in enumerate(value, 1):
                cells[f"{name}[{slot}]"] = item
        else:
            cells[name] = value
    cells["codePages"] = code_pages
    return cells


def main(csv_path, jsonl_path):
    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    with open(jsonl_path, encoding="utf-8") as f:
        # Numbers as their literals, so that both forms compare as text.
        lines = [json.loads(line, parse_int=str, parse_float=str) for line in f]
    code_pages, records = lines[0]["codePages"], lines[1:]
    header, rows = rows[0], [[read_back(cell) for cell in row] for row in rows[1:]]
    failed = 0
    if len(rows) != len(records):
        print(f"{len(rows)} rows, {len(records)} records")
        failed += 1
    for row, record in zip(rows, records):
        expected = expected_cells(record, code_pages)
        if header != list(expected) or row != list(expected.values()):
            print(f"record {record['record']}: {dict(zip(header, row))} != {expected}")
            failed += 1
    print(f"{len(records) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
