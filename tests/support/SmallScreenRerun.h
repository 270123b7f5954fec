#pragma once

#include <QSize>

// A test that needs a screen of a given size and scale factor runs itself again on an X display
// of that size under openbox. Returns the nested run's status, or -1 inside the nested run, where
// the test itself goes on.
int rerunOnScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox, const QSize &screen,
                  const char *scaleFactor);

// The same on a 1366x768 screen at scale factor 1.5.
int rerunOnSmallScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox);

// The main() of such a test: QTest's, inside the nested run.
#define VORLAN_SCREEN_TEST_MAIN(TestObject, nestedMark, screen, scaleFactor)                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        const int outer = rerunOnScreen(argc, argv, nestedMark, VORLAN_WITH_OPENBOX, screen, scaleFactor);             \
        if (outer >= 0)                                                                                                \
            return outer;                                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

#define VORLAN_SMALL_SCREEN_TEST_MAIN(TestObject, nestedMark)                                                          \
    VORLAN_SCREEN_TEST_MAIN(TestObject, nestedMark, QSize(1366, 768), "1.5")
