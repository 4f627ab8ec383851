autodump a --code-pages
