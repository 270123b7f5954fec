// The reference for StartupWindowBench: a minimal Qt Widgets program that shows one window.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
