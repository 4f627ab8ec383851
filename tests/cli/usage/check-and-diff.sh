autodump --diff --check a b
