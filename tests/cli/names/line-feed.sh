autodump $'new\nline.dat'
