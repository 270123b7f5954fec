#pragma once

#include <QString>

// A button draws "&x" as an underlined x and drops the marker: key captions such as "7&" are shown
// as they are written with every '&' doubled.
QString literalButtonCaption(QString caption);
