autodump --check $'tab\tand\rreturn\e[2J.dat'
