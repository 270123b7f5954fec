#include "ui/mainwidget/devicePage/profileOps/QtProfileDialogProvider.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/profileOps/DialogStartFolder.h"
#include "widgets/ThemeColorText.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace {

// The program's colours on Qt's own dialogs, which the window manager decorates.
QString themedDialogSheet()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    return QString("QDialog{background-color: %1;}"
                   "QLabel, QCheckBox{color: rgb(%2);}"
                   "QPushButton{color: rgb(%2); background-color: %1; border: 2px solid %3;"
                   " border-radius: 6px; padding: 4px 12px;}"
                   "QPushButton:hover, QPushButton:focus{border-color: rgb(%4);}"
                   // The style's tool icons are dark: they keep a light plate.
                   "QToolButton{background-color: rgb(%2); border: 1px solid %3; border-radius: 3px;}"
                   "QToolButton:hover{border-color: rgb(%4);}"
                   "QLineEdit, QComboBox, QTreeView, QListView{color: rgb(%2); background-color: %5;"
                   " border: 1px solid %3; selection-background-color: %3;}"
                   "QComboBox QAbstractItemView{color: rgb(%2); background-color: %5;}"
                   "QHeaderView, QHeaderView::section{color: rgb(%2); background-color: %1; border: none;}")
        .arg(themeCssColor(theme.AllBgColor), theme.TextDefaultColor, themeCssColor(theme.DeviceBorderColor),
             theme.TextCheckedColor, themeCssColor(theme.DeviceRightBgColor));
}

// A title and a close button; no minimise or maximise buttons on a dialog.
void asDialogWindow(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setStyleSheet(themedDialogSheet());
}

QString runFileDialog(QFileDialog &dialog)
{
    asDialogWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

QString QtProfileDialogProvider::existingDirectory(QWidget *parent, const QString &caption, const QString &startFolder)
{
    QFileDialog dialog(parent, caption, dialogStartFolder(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    return runFileDialog(dialog);
}

QString QtProfileDialogProvider::openFileName(QWidget *parent, const QString &caption, const QString &startFolder,
                                              const QString &filter)
{
    QFileDialog dialog(parent, caption, dialogStartFolder(startFolder), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return runFileDialog(dialog);
}

int QtProfileDialogProvider::question(QWidget *parent, const QString &title, const QString &text,
                                      const QString &button0, const QString &button1)
{
    QMessageBox box(QMessageBox::Question, title, title, QMessageBox::NoButton, parent);
    // Frameless like the program's other dialogs: the title heads the box, in its themed border.
    box.setInformativeText(text);
    QPushButton *first = box.addButton(button0, QMessageBox::AcceptRole);
    QPushButton *second = box.addButton(button1, QMessageBox::RejectRole);
    // The first button is the default; Escape answers with the second, as closing the box does.
    box.setDefaultButton(first);
    box.setEscapeButton(second);
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box.setAttribute(Qt::WA_StyledBackground);
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    box.setStyleSheet(themedDialogSheet()
                      + QString("QMessageBox{border: 2px solid rgb(%1);}"
                                "QLabel#qt_msgbox_label{font-weight: bold;}")
                            .arg(theme.TextCheckedColor));
    // Set on the buttons themselves: over the program's pages the box's sheet alone left them in
    // the style's light colours.
    for (QAbstractButton *button : box.buttons())
        button->setStyleSheet(box.styleSheet());
    // Qt sizes the box again once the window system shows it; at a fractional scale factor that
    // may leave the wrapped text less height than its lines take: the box grows to show them all.
    const auto showWholeText = [&box] {
        const auto *wrapped = box.findChild<QLabel *>("qt_msgbox_informativelabel");
        const int missing = wrapped ? wrapped->heightForWidth(wrapped->width()) - wrapped->height() : 0;
        if (missing > 0)
            box.setFixedHeight(box.height() + missing);
    };
    box.winId(); // creates the window whose size signals tell
    QObject::connect(box.windowHandle(), &QWindow::widthChanged, &box, showWholeText, Qt::QueuedConnection);
    QObject::connect(box.windowHandle(), &QWindow::heightChanged, &box, showWholeText, Qt::QueuedConnection);
    box.exec();
    return box.clickedButton() == first ? 0 : 1;
}
