#pragma once

#include <QString>

// Names the user types for profiles, custom light sets and macros.
class EnteredName
{
public:
    // Shows as nothing in a list: empty once trimmed. Any other name is stored as typed.
    static bool isBlank(const QString &name);
};
