# --check answers with 0 and 1; a file it cannot read is trouble, 2.
autodump --check missing.dat
