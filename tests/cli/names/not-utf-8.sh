autodump $'caf\xE9.dat' --json
