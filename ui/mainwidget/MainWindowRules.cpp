/*
 * Pure rules for the main window's sizes and the device-list handle's placement, computed from the
 * screen size, content height, device names and theme index, with no widget access.
 */
#include "ui/mainwidget/MainWindowRules.h"

namespace MainWindowRules {

QSize designedSizeForScreen(const QSize &availableSize)
{
    // A screen wider or taller than full HD gets the larger size. For example, 2560x1440 gives
    // 1450x810, while exactly 1920x1080 gives 1280x715.
    if (availableSize.width() > 1920 || availableSize.height() > 1080)
        return QSize(1450, 810);
    return QSize(1280, 715);
}

QSize minimumSizeForScreen(const QSize &availableSize)
{
    const QSize designed = designedSizeForScreen(availableSize);
    // A screen smaller than the design (a high scale factor) gets a window that fits; the pages scroll.
    return availableSize.isValid() ? designed.boundedTo(availableSize) : designed;
}

QRect deviceListHandleGeometry(bool listShown, int contentHeight)
{
    const int width = 10;
    const int height = 100;
    const int x = listShown ? 233 : 5;
    // The handle is centred on the content height less 300, then moved down 50. A content height
    // of 800 gives y = 250 - 50 + 50 = 250.
    const int y = (contentHeight - 300) / 2 - height / 2 + 50;
    return QRect(x, y, width, height);
}

bool deviceListShownForNames(const QString &productName, const QString &likeName)
{
    return !(productName == "HID" && likeName == "RGB");
}

QString themeNameForIndex(int themeIndex)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    if (themeIndex < 0 || themeIndex > 4)
        return QString();
    return names[themeIndex];
}

} // namespace MainWindowRules
