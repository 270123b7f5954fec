/*
 * Writes a whole file by the temp-and-rename scheme. atomicWrite first clears abandoned
 * temporaries and makes a fresh temp file beside the target. It then copies the old permissions
 * onto that file, writes and flushes the data, and renames it over the target. Each step runs only
 * if the ones before it succeeded, and the first failure's errno is kept for the message.
 */
#include "sdk/store/XmlAtomicFile.h"

#include "sdk/store/StoreTempFiles.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xmlstore {

namespace {

// Always returns false, so callers can return fail(...) directly. code is passed in because calls
// made after the failure may change errno.
bool fail(std::string *error, const char *what, int code)
{
    if (error)
        *error = std::string(what) + ": " + std::strerror(code);
    return false;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    // A write may take only part of the data. The loop resumes after the bytes written and retries
    // when a signal interrupts it.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Shared by all threads. fetch_add gives each call its own suffix, so two writers of the same path
// in one process pick different names.
std::atomic<unsigned long> g_tempCounter{0};

// Creates a new temporary file beside path. The kernel gives it the mode of any new file of the
// process (0666 less the umask, default ACLs applied).
int createTempFile(const std::string &path, std::string *tempPath)
{
    const long pid = static_cast<long>(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tempPath = tempPathFor(path, pid, g_tempCounter.fetch_add(1));
        // O_EXCL makes open fail rather than reuse a file that already has this name. Only that
        // collision is retried, with the next counter value; any other error returns at once with
        // errno set.
        const int fd = ::open(tempPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool atomicWrite(const std::string &path, const std::string &data, std::string *error)
{
    removeAbandonedTempFiles(path);

    std::string temp;
    const int fd = createTempFile(path, &temp);
    if (fd < 0)
        return fail(error, "cannot create a temporary file", errno);

    int code = 0;
    const char *what = nullptr;
    // A rewritten file keeps its permissions; a new one keeps what the kernel gave it.
    struct stat old
    {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        code = errno;
        what = "cannot set permissions";
    } else if (!writeAll(fd, data.data(), data.size())) {
        code = errno;
        what = "cannot write";
    } else if (::fdatasync(fd) != 0) {
        code = errno;
        what = "cannot flush";
    }
    // Close runs even after a failure so the descriptor is freed. Its error is reported only when
    // nothing failed earlier, which keeps the first cause.
    if (::close(fd) != 0 && what == nullptr) {
        code = errno;
        what = "cannot close";
    }
    // The rename happens only after the data is flushed, so the name never points at a file whose
    // content may not yet be on disk.
    if (what == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) {
        code = errno;
        what = "cannot replace the file";
    }
    if (what != nullptr) {
        ::unlink(temp.c_str());
        return fail(error, what, code);
    }
    return true;
}

} // namespace xmlstore
