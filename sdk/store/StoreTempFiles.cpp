/*
 * Names the temporary files of atomic writes and deletes the ones a dead writer left behind.
 * tempPathFor builds "<path>.tmp-<pid>-<counter>" names. classifyTempName recognises those names
 * and the older six-character form. removeAbandonedTempFiles scans the written file's folder,
 * classifies each entry and unlinks the abandoned ones. Removal depends on the root that
 * setStoreFolder records under a mutex, so until that call has succeeded nothing is removed.
 */
#include "sdk/store/StoreTempFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xmlstore {

namespace {

const char kTempMarker[] = ".tmp-";
// Legacy names carry no pid, so age is the only sign left: an entry untouched for more than 600
// seconds counts as abandoned.
constexpr std::time_t kAbandonedAfterSeconds = 600;

std::mutex g_folderMutex;
std::string g_storeFolder; // canonical, empty until set

bool isDigits(const std::string &text)
{
    // Accepts 1 to 11 ASCII digits and nothing else, so empty text, signs, spaces and overlong
    // numbers are refused.
    return !text.empty() && text.size() < 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isAlnum6(const std::string &text)
{
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

bool processIsAlive(long pid)
{
    // Signal 0 only checks that the process exists; EPERM means it exists but belongs to another
    // user, so it still counts as alive. The pid > 0 test keeps kill from addressing a process
    // group.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string canonical(const std::string &folder)
{
    char resolved[PATH_MAX];
    // realpath resolves symlinks and dot components so the prefix comparison sees a single
    // spelling; a folder that cannot be resolved yields empty text, which callers treat as
    // failure.
    return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : std::string();
}

void splitPath(const std::string &path, std::string *folder, std::string *name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        *folder = ".";
        *name = path;
        return;
    }
    *folder = slash == 0 ? "/" : path.substr(0, slash);
    *name = path.substr(slash + 1);
}

bool isInStoreFolder(const std::string &folder)
{
    // The root is copied under the lock, and the folder is resolved after the lock is released,
    // because realpath goes to the file system.
    std::string root;
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        root = g_storeFolder;
    }
    if (root.empty())
        return false;
    const std::string real = canonical(folder);
    if (real.empty())
        return false;
    // The character after the prefix must be '/', so a root "/s/store" does not accept
    // "/s/store2"; a root of "/" accepts every folder.
    return real == root || (real.compare(0, root.size(), root) == 0 && (root == "/" || real[root.size()] == '/'));
}

} // namespace

TempNameKind classifyTempName(const std::string &fileName, const std::string &entry, long *pid)
{
    const std::string prefix = fileName + kTempMarker;
    if (fileName.empty() || entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0)
        return TempNameKind::Foreign;
    const std::string tail = entry.substr(prefix.size());
    const std::size_t dash = tail.find('-');
    // For "a.xml.tmp-4711-3" the tail "4711-3" splits at its first dash into "4711" and "3", both
    // digits, which gives WithPid with pid 4711.
    if (dash != std::string::npos && isDigits(tail.substr(0, dash)) && isDigits(tail.substr(dash + 1))) {
        if (pid)
            *pid = std::strtol(tail.substr(0, dash).c_str(), nullptr, 10);
        return TempNameKind::WithPid;
    }
    // Any other tail counts only when it is exactly six ASCII letters or digits.
    return isAlnum6(tail) ? TempNameKind::Legacy : TempNameKind::Foreign;
}

std::string tempPathFor(const std::string &path, long pid, unsigned long counter)
{
    return path + kTempMarker + std::to_string(pid) + "-" + std::to_string(counter);
}

void setStoreFolder(const std::string &folder)
{
    // The folder is resolved before the lock is taken; a folder that cannot be resolved stores
    // empty text, which turns removal off again.
    const std::string real = canonical(folder);
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_storeFolder = real;
}

void removeAbandonedTempFiles(const std::string &path)
{
    std::string folder;
    std::string fileName;
    splitPath(path, &folder, &fileName);
    if (!isInStoreFolder(folder))
        return;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    // A name carrying this process's own pid is never removed, so a write this process has in
    // progress keeps its temporary file.
    const long ownPid = static_cast<long>(::getpid());
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        long pid = 0;
        const TempNameKind kind = classifyTempName(fileName, entry->d_name, &pid);
        const std::string full = folder + "/" + entry->d_name;
        bool abandoned = false;
        if (kind == TempNameKind::WithPid) {
            abandoned = pid != ownPid && !processIsAlive(pid);
        } else if (kind == TempNameKind::Legacy) {
            struct stat info
            {};
            struct stat original
            {};
            // lstat keeps a symlink or folder with a legacy name from being unlinked, and the file
            // being written must still exist beside it.
            abandoned = ::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                        && ::stat(path.c_str(), &original) == 0 && now - info.st_mtime > kAbandonedAfterSeconds;
        }
        if (abandoned)
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}

} // namespace xmlstore
