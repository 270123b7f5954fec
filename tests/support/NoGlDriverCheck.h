#pragma once

#include <QStringList>

// Display tests run as the program does, without Qt's xcb GL integration: a GL driver loaded into a
// test makes its leak check depend on the machine's driver, which may leak and is unloaded before
// the check. Every display test links NoGlDriverCheck.cpp, which fails the process when its
// application object goes and such a module is mapped.

// The GL integration plugins and GL vendor drivers mapped into this process, from /proc/self/maps.
QStringList loadedGlDriverModules();
