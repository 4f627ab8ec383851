autodump --raw --json a
