#pragma once

#include <string>

namespace xmlstore {

// The temporary files of atomic writes: their names, and the removal of those that a killed writer
// left behind. Removal stays inside the store's own folder and touches only names the store makes
// for the file being written, so a write into a folder the user chose (an export) leaves every other
// file there alone.

// What a directory entry is with respect to the temporary files of one file.
enum class TempNameKind {
    Foreign, // not a temporary file of that file
    WithPid, // "<file>.tmp-<pid>-<n>", as the store names them
    Legacy,  // "<file>.tmp-XXXXXX", as earlier versions named them
};

// Classifies entry (a bare name) against fileName (the bare name of the file written); pid receives
// the writer's pid of a WithPid name.
TempNameKind classifyTempName(const std::string &fileName, const std::string &entry, long *pid);

// The name of a new temporary file for path, written by process pid.
std::string tempPathFor(const std::string &path, long pid, unsigned long counter);

// Sets the folder below which the store keeps its files (the folder and everything under it).
// Until one is set, no temporary file is ever removed.
void setStoreFolder(const std::string &folder);

// Removes the temporary files of path that dead writers left, when path lies in the store's folder:
// a pid-named one whose writer is gone, a legacy one older than ten minutes beside its file.
void removeAbandonedTempFiles(const std::string &path);

} // namespace xmlstore
