autodump $'--b\xC2\x85gus' AUTO.DAT
