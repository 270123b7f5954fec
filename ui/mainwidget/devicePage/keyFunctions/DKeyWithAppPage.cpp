/*
 * Page that makes a key launch a program. A file dialog from a replaceable ProfileDialogProvider
 * picks the file, the path is put in the text box and is stored at once as the entry's value, with
 * count and mode "1". On load, the base calls showEntry, which reads the stored value back into
 * the box. The page keeps its own provider for its whole life, so setting null brings it back.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithAppPage.h"

#include "app/DDataManager.h"
#include "app/KeyOperateValue.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui/mainwidget/devicePage/profileOps/QtProfileDialogProvider.h"
#include "ui_DKeyWithAppPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPage(KEY_OPERATE_APPLICATION, KEY_OPERATE_APPLICATION, parent)
    , m_ui(new Ui_DKeyWithAppPage)
    , m_ownDialogs(std::make_unique<QtProfileDialogProvider>())
    , m_dialogs(m_ownDialogs.get())
{
    m_ui->setupUi(this);
    setOwnTexts();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete m_ui;
}

void DKeyWithAppPage::setDialogProvider(ProfileDialogProvider *dialogs)
{
    // Null falls back to the page's own provider, so m_dialogs is never left null.
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

void DKeyWithAppPage::setOwnTexts()
{
    m_ui->label_10->setText(QObject::tr("Select App"));
    m_ui->textEdit_appPath->setPlaceholderText(QObject::tr("Please select the path where your app is located"));
    m_ui->pushButton_selectAppPath->setText(QObject::tr("Select application"));
}

void DKeyWithAppPage::retranslate()
{
    m_ui->retranslateUi(this);
    setOwnTexts();
}

void DKeyWithAppPage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    QFont font = data->getFont(1);
    font.setPointSize(12);
    m_ui->label_10->setStyleSheet(QString("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    m_ui->label_10->setFont(font);
    m_ui->pushButton_selectAppPath->setStyleSheet(KeyPageSheets::button(theme));
    m_ui->pushButton_selectAppPath->setFont(font);
    m_ui->textEdit_appPath->setStyleSheet(KeyPageSheets::textBox(theme));
}

void DKeyWithAppPage::clearPage()
{
    m_ui->textEdit_appPath->clear();
}

void DKeyWithAppPage::showEntry(const KeyOperateInfo &info)
{
    Q_UNUSED(info);
    // Shown as stored, whether or not the file is still there.
    m_ui->textEdit_appPath->setPlainText(
        QString::fromUtf8(KeyOperateValue::readWhole(m_profileXmlPath, m_profileIndex, m_keyDec)));
}

QString DKeyWithAppPage::startFolder()
{
    // An empty location or a folder that does not exist falls through to the home folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    // Every program here, not only ".exe" files.
    const QString path = m_dialogs->openFileName(this, QCoreApplication::translate("DKeyWithAppPage", "Select App"),
                                                 startFolder(), "App(*)");
    // A cancelled dialog gives an empty path. A path whose file has gone is also dropped, so the
    // box keeps its old text and nothing is stored.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    m_chosenPath = path;
    // The QFileInfo is kept so that saveKeyOperate can check the same file again just before
    // storing.
    m_chosenFile = QFileInfo(path);
    m_ui->textEdit_appPath->clear();
    m_ui->textEdit_appPath->setPlainText(path);
    saveKeyOperate();
}

void DKeyWithAppPage::saveKeyOperate()
{
    // QFileInfo caches what it found, so refresh is needed for exists to see the file as it is
    // now. A file deleted in between stores nothing and emits no signal.
    m_chosenFile.refresh();
    if (!m_chosenFile.exists())
        return;
    // The path goes in as UTF-8 bytes, unchanged from what the dialog returned.
    storeKeyOperate(KEY_OPERATE_APPLICATION, "1", "1", m_chosenPath.toUtf8());
}
