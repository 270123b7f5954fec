#pragma once

#include <QString>

class KbdsimProcess;
class QTemporaryDir;

// Readies the program for a bench in this process: HOME and XDG folders inside home, the
// resources, the theme, and the program's version counted as seen (the upgrade window of a first
// start would cover the picture and run its marquee).
void prepareBenchHome(const QTemporaryDir &home);
// kbdsim serving one keyboard of the model from a folder in the prepared home. Prints why to stderr
// and returns false when it does not get there.
bool startBenchSim(const QTemporaryDir &home, KbdsimProcess &sim, const QString &model, int *id);
// Both: the home readied, then kbdsim with the keyboard.
bool startBenchHome(const QTemporaryDir &home, KbdsimProcess &sim, const QString &model, int *id);
