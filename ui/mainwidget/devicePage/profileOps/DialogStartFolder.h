#pragma once

#include <QString>

// The folder a file dialog starts in: the wanted one, or the nearest of its parents that exists,
// or the home folder. A dialog never opens on a folder that is not there.
QString dialogStartFolder(const QString &wanted);
