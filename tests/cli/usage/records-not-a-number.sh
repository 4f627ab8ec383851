autodump --records x AUTO.DAT
