#pragma once

#include "sdk/store/XmlWriteHook.h"

#include <atomic>
#include <string>

// Fails the store's writes from the n-th one on (counted from construction), as a disk that fills
// up does, until it goes out of scope.
class StoreWriteFault
{
public:
    explicit StoreWriteFault(int firstFailing)
    {
        xmlstore::setWriteHook([this, firstFailing](const std::string &, std::string *error) {
            if (++m_writes < firstFailing)
                return true;
            *error = "no space left on device (test)";
            return false;
        });
    }
    ~StoreWriteFault() { xmlstore::setWriteHook({}); }
    StoreWriteFault(const StoreWriteFault &) = delete;
    StoreWriteFault &operator=(const StoreWriteFault &) = delete;

    // Writes asked for so far, the failed ones included.
    int writes() const { return m_writes; }

private:
    std::atomic<int> m_writes{0};
};
