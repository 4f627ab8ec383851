autodump missing.dat
