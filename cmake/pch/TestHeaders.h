// Precompiled for every test: the library headers and QtTest with its widget and network parts,
// which every test target gets (the QtTest headers differ with the Qt modules a target links).
#pragma once

#include "cmake/pch/QtHeaders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
