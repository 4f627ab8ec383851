autodump --help
