autodump --bogus AUTO.DAT
