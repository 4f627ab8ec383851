#!/usr/bin/env python3
"""csv_reads_back.py CSV JSONL

autodump's CSV golden, read back by a CSV parser, holds for every record
what the JSON golden holds: each text's characters, each slot of a group in
its own column, every number by the same literal.
"""
import csv
import json
import sys


def expected_cells(record):
    cells = {}
    for name, value in record.items():
        if isinstance(value, dict):
            cells[name] = value["text"]
        elif isinstance(value, list):
            for slot, item in enumerate(value, 1):
                cells[f"{name}[{slot}]"] = item
        else:
            cells[name] = value
    return cells


def main(csv_path, jsonl_path):
    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    with open(jsonl_path, encoding="utf-8") as f:
        # Numbers as their literals, so that both forms compare as text.
        records = [json.loads(line, parse_int=str, parse_float=str) for line in f]
    header, rows = rows[0], rows[1:]
    failed = 0
    if len(rows) != len(records):
        print(f"{len(rows)} rows, {len(records)} records")
        failed += 1
    for row, record in zip(rows, records):
        expected = expected_cells(record)
        if header != list(expected) or row != list(expected.values()):
            print(f"record {record['record']}: {dict(zip(header, row))} != {expected}")
            failed += 1
    print(f"{len(records) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
