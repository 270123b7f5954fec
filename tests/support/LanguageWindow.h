#pragma once

#include "tests/support/KbdsimProcess.h"

#include <QString>

#include <memory>

class DCustomKeysPage;
class DMainWidget;
class QTranslator;

// The main window as a user starts it with a simulated keyboard plugged in, in any of the program's
// fifteen languages: for tests that look at its texts and layout in each of them.
class LanguageWindow
{
public:
    LanguageWindow();
    ~LanguageWindow();

    // One row per language in the current test's table, in the column "language".
    static void addLanguageRows();

    // Once per test program: resources, theme and the simulator with one keyboard plugged in.
    void plugKeyboard();
    // Shows the window in the language, with the keyboard current, its profile loaded in the key
    // tab and a key chosen on the picture.
    void open(const QString &language);
    // Closes the window and takes its language away.
    void close();

    DMainWidget *window() const { return m_window.get(); }
    DCustomKeysPage *keyTab() const;

private:
    KbdsimProcess m_sim;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<DMainWidget> m_window;
};
