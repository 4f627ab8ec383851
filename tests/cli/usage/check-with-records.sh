autodump --check --records 1 c.dat
