# The bundled sample, converted, as CSV (read back by tests/dump/csv_reads_back.py).
chart2auto "$SAMPLE" && autodump --csv AUTO.DAT
