#pragma once

#include "ui/mainwidget/devicePage/profileOps/ProfileDialogProvider.h"

#include <QString>

// Dialogs that answer at once: the file dialog with path, everything else with nothing.
class ChosenFileDialog : public ProfileDialogProvider
{
public:
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return QString(); }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    int question(QWidget *, const QString &, const QString &, const QString &, const QString &) override { return 0; }

    QString path;
};
