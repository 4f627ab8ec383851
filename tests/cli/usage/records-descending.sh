autodump --records 5-2 AUTO.DAT
