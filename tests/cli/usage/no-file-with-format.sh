autodump --json
