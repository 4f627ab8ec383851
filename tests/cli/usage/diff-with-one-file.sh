autodump --diff a
