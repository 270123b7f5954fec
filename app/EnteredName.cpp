/*
 * Tells whether a typed name is empty once its surrounding whitespace is trimmed.
 */
#include "app/EnteredName.h"

bool EnteredName::isBlank(const QString &name)
{
    return name.trimmed().isEmpty();
}
