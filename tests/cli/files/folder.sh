mkdir folder
autodump --charts folder
