/*
 * Keeps one process-wide write hook behind a mutex: setWriteHook replaces it, and writeAllowed
 * asks it while holding that lock for the whole call.
 */
#include "sdk/store/XmlWriteHook.h"

#include <mutex>

namespace xmlstore {

namespace {

std::mutex g_hookMutex;
WriteHook g_hook;

} // namespace

void setWriteHook(WriteHook hook)
{
    const std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool writeAllowed(const std::string &path, std::string *error)
{
    const std::lock_guard<std::mutex> lock(g_hookMutex);
    return !g_hook || g_hook(path, error);
}

} // namespace xmlstore
