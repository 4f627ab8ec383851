autodump --raw --diff a b
