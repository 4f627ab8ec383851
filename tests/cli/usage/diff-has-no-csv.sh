autodump --csv --diff a b
