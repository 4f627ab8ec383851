autodump a b
