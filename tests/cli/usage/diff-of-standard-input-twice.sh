autodump --diff - -
