# The line and paragraph separators end lines for readers that split on
# Unicode's line ends.
autodump --diff $'line\xE2\x80\xA8para\xE2\x80\xA9.dat' b.dat
