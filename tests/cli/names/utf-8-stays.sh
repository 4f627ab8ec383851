autodump Zoë.dat
