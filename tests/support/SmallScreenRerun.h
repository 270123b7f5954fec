#pragma once

// A test that needs a 1366x768 screen at scale factor 1.5 runs itself again on an X display of
// that size under openbox. Returns the nested run's status, or -1 inside the nested run, where the
// test itself goes on.
int rerunOnSmallScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox);

// The main() of such a test: QTest's, inside the nested run.
#define VORLAN_SMALL_SCREEN_TEST_MAIN(TestObject, nestedMark)                                                          \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        const int outer = rerunOnSmallScreen(argc, argv, nestedMark, VORLAN_WITH_OPENBOX);                             \
        if (outer >= 0)                                                                                                \
            return outer;                                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
