autodump --code-pages 1252/1252 a
