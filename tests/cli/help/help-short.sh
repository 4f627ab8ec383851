# As the usage text names it.
autodump -h
