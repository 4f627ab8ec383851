# After "--" an argument that begins with a dash is a file.
autodump -- --json
