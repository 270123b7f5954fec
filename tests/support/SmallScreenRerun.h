#pragma once

// A test that needs a 1366x768 screen at scale factor 1.5 runs itself again on an X display of
// that size under openbox. Returns the nested run's status, or -1 inside the nested run, where the
// test itself goes on.
int rerunOnSmallScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox);
