autodump --code-pages xx a
