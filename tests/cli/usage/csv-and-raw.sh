autodump --csv --raw a
