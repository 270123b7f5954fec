/*
 * Holds the program-wide state that is built once, on first use: the app data and user-config
 * folders, the start-up settings, the current theme and the fonts taken from it. The constructor
 * works in a fixed order: resources, then folders and the store folder, then settings, font
 * substitutions, theme and fallback font, and only then the initialized flag. loadTheme can run
 * again later to switch theme: it rereads the chosen theme file and rebuilds the bold and normal
 * fonts. getFont picks between those theme fonts and the fallback font, depending on the
 * local-font switch.
 */
#include "app/DDataManager.h"

#include "app/FontSubstitution.h"
#include "app/StartupSettings.h"
#include "resources/VorlanResources.h"
#include "sdk/store/StoreTempFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

const char *const kDefaultConfigPath = ":/images/configDir/VorlanDefaultConfig.ini";
const char *const kFallbackFontFamily = "Microsoft YaHei";
const char *const kFallbackFontFamilyChinese = "\u5fae\u8f6f\u96c5\u9ed1";

QFont themeFont(const QString &family, int weight)
{
    // Point size 10, not italic. Only the family and weight come from the caller.
    return QFont(family, 10, weight, false);
}

} // namespace

// Built on the first call. A function-local static is initialized once, even if several threads
// call at the same time, and it is never deleted.
DDataManager *DDataManager::instance()
{
    // Deliberately leaked: parts may still reach it while static objects are torn down.
    static DDataManager *const manager = new DDataManager;
    return manager;
}

DDataManager::DDataManager()
    : QObject(nullptr)
{
    // Comes first because the default settings file and the built-in theme files are ":/" resource
    // paths.
    initVorlanResources();

    // Created with all parents: a missing parent would otherwise lose the first run's settings.
    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_appDataDir);
    // UserConfig sits inside the app data folder, so it is built after that folder.
    m_userConfigDir = QStringLiteral("%1/UserConfig").arg(m_appDataDir);
    QDir().mkpath(m_userConfigDir);
    // Writes elsewhere (exports into a folder the user chose) leave that folder's files alone.
    xmlstore::setStoreFolder(QFile::encodeName(m_appDataDir).toStdString());

    // StartupSettings::load gets both the user's own file and the bundled default from the
    // resources.
    const StartupSettings settings = StartupSettings::load(m_userConfigDir + QStringLiteral("/VorlanConfig.ini"),
                                                           QString::fromLatin1(kDefaultConfigPath));
    m_bgImageUsing = settings.bgImageUsing;
    m_userConfig = settings.userConfig;

    registerFontSubstitution(QString::fromLatin1(kFallbackFontFamily));
    // The same family under its Chinese name, as some forms' fixed style sheets write it.
    registerFontSubstitution(QString::fromUtf8(kFallbackFontFamilyChinese));
    // While this flag is true, getFont hands out the theme fonts that loadTheme builds next.
    m_useLocalFont = true;
    // Must come after the two settings fields above are set, because loadTheme reads m_userConfig
    // and m_bgImageUsing.
    loadTheme(settings.themeIndex);
    // Starts from the application font, so only the family differs and the size and other
    // attributes are kept.
    m_fallbackFont = QGuiApplication::font();
    m_fallbackFont.setFamily(QString::fromLatin1(kFallbackFontFamily));

    m_appVersionChanged = settings.appVersionChanged;
    m_lightSynchronize = settings.lightSynchronize;
    // Set last, so isInitialized is true only once every earlier step has run.
    m_initialized = true;
}

QString DDataManager::getAppDataDir() const
{
    return m_appDataDir;
}

QString DDataManager::getUserConfigDir() const
{
    return m_userConfigDir;
}

QString DDataManager::getApplicationDirPath()
{
    return QCoreApplication::applicationDirPath();
}

bool DDataManager::isUserConfig() const
{
    return m_userConfig;
}

bool DDataManager::isBgImageUsing() const
{
    return m_bgImageUsing;
}

// Only stores the flag. The loaded theme uses it again only on the next loadTheme.
void DDataManager::setBgImageUsing(bool isUsing)
{
    m_bgImageUsing = isUsing;
}

bool DDataManager::isAppVersionChanged() const
{
    return m_appVersionChanged;
}

bool DDataManager::isLightSynchronize() const
{
    return m_lightSynchronize;
}

bool DDataManager::isInitialized() const
{
    return m_initialized;
}

// Indexes 1 to 3 are fixed resource files. For 4, userConfig picks a file beside the executable,
// e.g. (4, true, "/opt/app") gives "/opt/app/configDir/OtherThemeConfig.ini". Every other index, 0
// and negatives included, gives the black theme.
QString DDataManager::themeFilePath(int themeIndex, bool userConfig, const QString &applicationDirPath)
{
    switch (themeIndex) {
    case 1: return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2: return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3: return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        return userConfig ? applicationDirPath + QStringLiteral("/configDir/OtherThemeConfig.ini")
                          : QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default: return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

void DDataManager::loadTheme(int themeIndex)
{
    // The background-image flag in use at this moment goes into how the theme file is read.
    m_themeInfo = readThemeColorInfo(themeFilePath(themeIndex, m_userConfig, getApplicationDirPath()), m_bgImageUsing);
    m_boldFont = themeFont(m_themeInfo.TextFont, QFont::Bold);
    m_normalFont = themeFont(m_themeInfo.TextFont, QFont::Normal);
}

ThemeColorInfo DDataManager::getThemeInfo() const
{
    return m_themeInfo;
}

// Kind 0 is bold and 1 is normal. Any other kind, or any kind while local fonts are off, gives the
// fallback font.
QFont DDataManager::getFont(int kind) const
{
    if (!m_useLocalFont)
        return m_fallbackFont;
    switch (kind) {
    case 0: return m_boldFont;
    case 1: return m_normalFont;
    default: return m_fallbackFont;
    }
}

// Takes effect on the next getFont call. Fonts already handed out do not change.
void DDataManager::setUseLocalFont(bool useLocalFont)
{
    m_useLocalFont = useLocalFont;
}
