autodump --records $'1\n2' AUTO.DAT
