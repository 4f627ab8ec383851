autodump --records= AUTO.DAT
