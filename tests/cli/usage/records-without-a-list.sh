autodump AUTO.DAT --records
