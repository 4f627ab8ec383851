autodump --json=yes a
