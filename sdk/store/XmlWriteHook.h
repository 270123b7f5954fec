#pragma once

#include <functional>
#include <string>

namespace xmlstore {

// Asked before every file write of the store; a hook that answers false fails that write as a full
// disk would, with error saying why, and the store then keeps the file as it was. Tests use it to
// fail a chosen write; without a hook every write goes ahead.
using WriteHook = std::function<bool(const std::string &path, std::string *error)>;

void setWriteHook(WriteHook hook);

// True when the hook (if any) lets the write of path go ahead.
bool writeAllowed(const std::string &path, std::string *error);

} // namespace xmlstore
