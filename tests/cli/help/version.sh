autodump --version
