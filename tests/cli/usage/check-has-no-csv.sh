autodump --check --csv c.dat
