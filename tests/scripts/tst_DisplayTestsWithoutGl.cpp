// Display tests run without Qt's GL integration, whatever GL driver the machine has: the runner sets
// it once for every test, and a display test that loads a driver anyway fails.

#include "tests/support/NoGlDriverCheck.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstring>

namespace {

constexpr char kShowWindowMark[] = "--show-window-and-quit";

// The nested run: a window shown as a display test shows one, under the environment it was given.
int showWindowAndQuit(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    return 0;
}

} // namespace

class tst_DisplayTestsWithoutGl : public QObject
{
    Q_OBJECT

private slots:
    void shownWindowLoadsNoGlDriver();
    void testThatLoadsGlDriverFails();
};

void tst_DisplayTestsWithoutGl::shownWindowLoadsNoGlDriver()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(loadedGlDriverModules(), QStringList());
}

// The check must fail on any machine, also one whose driver does not leak: with the GL integration
// forced on, the integration plugin itself is a GL module.
void tst_DisplayTestsWithoutGl::testThatLoadsGlDriverFails()
{
    QProcess nested;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_XCB_GL_INTEGRATION", "xcb_glx");
    nested.setProcessEnvironment(environment);
    nested.start(QCoreApplication::applicationFilePath(), {kShowWindowMark});
    QVERIFY(nested.waitForFinished(120000));
    const QByteArray errors = nested.readAllStandardError();
    QCOMPARE(nested.exitStatus(), QProcess::NormalExit);
    QVERIFY2(nested.exitCode() == 1, errors.constData());
    QVERIFY2(errors.contains("NoGlDriverCheck: this display test loaded a GL driver (")
                 && errors.contains("xcbglintegrations/libqxcb-glx-integration.so"),
             errors.constData());
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kShowWindowMark) == 0)
        return showWindowAndQuit(argc, argv);
    QApplication app(argc, argv);
    tst_DisplayTestsWithoutGl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DisplayTestsWithoutGl.moc"
