/*
 * A QApplication that runs start-up and the single-instance handshake. The constructor installs
 * the key filter and sets the app font. A process that got the instance lock then sets up the
 * language. Every process tries the per-user local socket: if an instance answers, it sends its
 * last argument and marks itself connected; otherwise a process holding the lock starts listening
 * itself. The first instance then builds the login widget, whose immediate login signal creates
 * the main window. A later process that connects makes that window come to the front. notify
 * passes every mouse move to the main window's edge-cursor update.
 */
#include "app/shell/DAppllication.h"

#include "app/DDataManager.h"
#include "app/DLoginWidget.h"
#include "app/QtLinguist.h"
#include "app/StartupPaths.h"
#include "app/SystemInformation.h"
#include "app/shell/ActivationKeyFilter.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QSettings>
#include <QTextStream>

#include <cstdlib>

namespace {
const char *userSettingsFile = "/VorlanConfig.ini";
}

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool isRunning)
    : QApplication(argc, argv)
    , m_isRunning(isRunning)
{
    Q_UNUSED(appId);
    installEventFilter(new ActivationKeyFilter(this));
    // Seeds std::rand with the current time in milliseconds.
    std::srand(uint(QDateTime::currentMSecsSinceEpoch()));

    QFont font = QApplication::font();
    font.setFamily("Microsoft YaHei");
    font.setPixelSize(12);
    QApplication::setFont(font);

    // Only when this process got the instance lock in main.
    if (!m_isRunning)
        initFirstInstance();
    // Runs even for a second process, so that it can reach the live instance and tell it to come
    // forward.
    checkRunningInstance();
    if (!m_isRunning)
        createStartWidget();
}

DAppllication::~DAppllication()
{
    // Windows have no parent; they must go while the application still exists.
    delete m_mainWidget.data();
    delete m_loginWidget.data();
    // The linguist is created lazily and may still be null here; deleting null does nothing.
    delete m_linguist;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::getLinguist()
{
    // Created on first use, so initFirstInstance and setLanguageIndex share one linguist.
    if (!m_linguist)
        m_linguist = new QtLinguist;
    return m_linguist;
}

bool DAppllication::setLanguageIndex(int index)
{
    return getLinguist()->setLanguage(index);
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    // Every mouse move anywhere in the application updates the main window's edge cursor with
    // global coordinates. The event is then delivered as usual.
    if (event->type() == QEvent::MouseMove) {
        if (m_mainWidget) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_mainWidget->updateEdgeCursor(mouse->globalX(), mouse->globalY());
        }
    }
    return QApplication::notify(receiver, event);
}

bool DAppllication::startsInTray(bool isAutoStart, const QString &commandLine, bool hasTrayIcon)
{
    // All three must hold, and "AutoUp" must match case-sensitively. For example, a tray icon with
    // auto-start and "app AutoUp" gives true; "app autoup" gives false.
    return hasTrayIcon && isAutoStart && commandLine.contains("AutoUp", Qt::CaseSensitive);
}

void DAppllication::initFirstInstance()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    setApplicationVersion("1.0.0.0");
    setQuitOnLastWindowClosed(true);

    DDataManager *dataManager = DDataManager::instance();
    SystemInformation::logSystemInfo(dataManager->getUserConfigDir());

    QtLinguist *linguist = getLinguist();
    // The system language is the default. A stored value of -1 means no language has been saved
    // yet.
    const int defaultIndex = linguist->getSystemLanguage();
    int index = defaultIndex;
    const QString userConfigDir = dataManager->getUserConfigDir();
    const QString settingsPath = userConfigDir + userSettingsFile;
    // The constructor of DDataManager creates this folder, so it normally exists here.
    if (QDir(userConfigDir).exists()) {
        const QSettings settings(settingsPath, QSettings::IniFormat);
        const int stored = settings.value("Language/selectLanguageIndex", -1).toInt();
        if (stored != -1)
            index = stored;
    }
    // A language whose file does not load leaves the source texts; not an error.
    linguist->setLanguage(index);
    // The resolved index is written back, so the first run records the system language.
    QSettings(settingsPath, QSettings::IniFormat).setValue("Language/selectLanguageIndex", index);

    // Set after the explicit files above, so it only affects QSettings objects created later
    // without a format.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::checkRunningInstance()
{
    // The same per-user naming as the instance lock, here applied to the executable's file name.
    m_localServerName = StartupPaths::perUserName(QFileInfo(applicationFilePath()).fileName());
    connectToRunningInstance();
    // A second process whose instance does not answer must not take over the live
    // instance's name: it leaves, and main ends it.
    if (!m_isConnected && !m_isRunning)
        startLocalServer();
}

void DAppllication::connectToRunningInstance()
{
    m_isConnected = false;
    QLocalSocket socket;
    socket.connectToServer(m_localServerName, QIODevice::ReadWrite);
    // If no server answers within 500 ms, this process treats itself as unconnected.
    if (!socket.waitForConnected(500))
        return;

    m_isConnected = true;
    const QStringList args = arguments();
    QTextStream stream(&socket);
    // Sends the last argument only when there is one beyond the program name; otherwise it sends
    // an empty string.
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    // Waits up to 30 s for the text to be written before closing.
    socket.waitForBytesWritten(30000);
    socket.close();
}

void DAppllication::startLocalServer()
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (m_localServer->listen(m_localServerName))
        return;
    // A socket file left by an instance that died; nobody answered on it above.
    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Removes the stale name and tries listening once more.
        QLocalServer::removeServer(m_localServerName);
        m_localServer->listen(m_localServerName);
    }
}

void DAppllication::createStartWidget()
{
    m_loginWidget = new DLoginWidget;
    // A direct connection, so onLoginFinished runs inside the emit at the next line, while the
    // constructor is still running.
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished,
            Qt::DirectConnection);
    // Completes the login at once, without waiting for a click.
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    // Created without a parent; the destructor deletes it.
    m_mainWidget = new DMainWidget(nullptr, DMainWidget::TabPages::AfterFirstFrame);
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    // This is the window that a later process's connection brings forward.
    m_raiseWindow = m_mainWidget;

    const QSettings settings(DDataManager::instance()->getUserConfigDir() + userSettingsFile, QSettings::IniFormat);
    const bool isAutoStart = settings.value("AutoStart/isAutoStart", false).toBool();
    // The whole command line, joined with spaces, is searched for "AutoUp".
    if (startsInTray(isAutoStart, arguments().join(' '), m_mainWidget->hasTrayIcon()))
        m_mainWidget->hide();
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    // The second process's argument has no effect; only its arrival counts.
    socket->waitForReadyRead(1000);
    // Waits up to 1 s for data, then drops the socket without reading it.
    delete socket;

    if (!m_raiseWindow)
        return;
    m_raiseWindow->raise();
    m_raiseWindow->activateWindow();
    // Clears only the minimized bit and adds active. For example, a maximized, minimized window
    // comes back maximized and active.
    m_raiseWindow->setWindowState((m_raiseWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_raiseWindow->show();
}
