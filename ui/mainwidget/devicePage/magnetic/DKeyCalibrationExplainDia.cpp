/*
 * Shows one of four explanation pages for key calibration, quick trigger, press duration or
 * all-keys calibration, chosen once by the type passed to the constructor, and fills that page's
 * labels with translated text.
 */
#include "ui/mainwidget/devicePage/magnetic/DKeyCalibrationExplainDia.h"

#include "ui_DKeyCalibrationExplainDia.h"

#include <QDebug>

// Types 0 to 3 select a page and set its texts. Any other type is only logged, leaving the stacked
// widget and labels as setupUi built them.
DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_DKeyCalibrationExplainDia)
{
    m_ui->setupUi(this);
    switch (type) {
    case 0:
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_1);
        m_ui->label_1->setText(QObject::tr("1.Into key calibration mode first;"));
        m_ui->label_2->setText(QObject::tr("2.Select one key;"));
        m_ui->label_3->setText(QObject::tr("3.Clicked \"Start calibration\";"));
        m_ui->label_4->setText(QObject::tr("4.Press the selected key;"));
        m_ui->label_5->setText(QObject::tr("5.Return key calibration results;"));
        break;
    case 1:
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_2);
        // Two translated sentences are joined by a newline, so each is translated on its own.
        m_ui->label_6->setText(
            QObject::tr("When enabled, the quick trigger will only terminate when you completely release the button.")
            + QLatin1Char('\n')
            + QObject::tr("When disabled, the key is released until the axis triggers the travel and terminates the "
                          "quick trigger."));
        break;
    case 2:
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_3);
        m_ui->label_7->setText(QObject::tr("Set the required press key duration for triggering."));
        break;
    case 3:
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_4);
        m_ui->label_8->setText(
            QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration."));
        break;
    default: qDebug().noquote() << "Unknown calibration explanation type" << type; break;
    }
}

// m_ui is owned here and deleted with the widget; the widgets it points to belong to this widget
// through Qt parenting.
DKeyCalibrationExplainDia::~DKeyCalibrationExplainDia()
{
    delete m_ui;
}
