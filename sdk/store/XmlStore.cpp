/*
 * Keeps the store's XML files as parsed pugixml documents in a per-process cache keyed by path.
 * Each entry is checked against the file's device, inode, size and times, so a file changed on
 * disk is parsed again. read and change take a recursive mutex, find or parse the document and run
 * the caller's function on it. A successful change goes to store, which writes the whole document
 * atomically or, while a batch is open, only records the path. Every path recorded in
 * m_batchChanged has a cache entry.
 */
#include "sdk/store/XmlStore.h"

#include "sdk/store/VorlanXml.h"
#include "sdk/store/XmlAtomicFile.h"
#include "sdk/store/XmlFields.h"
#include "sdk/store/XmlWriteHook.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace xmlstore {

const char *const kStoreRoot = "vorlanStore";

namespace {

// More files than the program ever keeps open at once; beyond it the cache starts afresh.
constexpr std::size_t kMaxCachedFiles = 32;
// A write buffer grown past this is released afterwards, so one large file does not keep its
// memory for the life of the process.
constexpr std::size_t kMaxKeptBuffer = 4 * 1024 * 1024;

struct StringWriter : pugi::xml_writer
{
    explicit StringWriter(std::string &target)
        : text(target)
    {
    }
    // pugixml may call write many times per save; each piece is appended in order.
    void write(const void *data, size_t size) override { text.append(static_cast<const char *>(data), size); }
    std::string &text;
};

// Atomic so the reporter can be set from any thread without the store's mutex.
std::atomic<VorlanXmlErrorReporter> errorReporter{nullptr};

} // namespace

void logError(const char *call, const char *path, const std::string &what)
{
    // Every error goes to stderr, and the reporter, when set, gets the same line. A null path
    // prints as (null).
    const std::string line = std::string("vorlanSdk ") + call + " [" + (path ? path : "(null)") + "]: " + what;
    std::fprintf(stderr, "%s\n", line.c_str());
    if (VorlanXmlErrorReporter reporter = errorReporter.load())
        reporter(line.c_str());
}

bool XmlStore::FileIdentity::operator==(const FileIdentity &other) const
{
    // A file replaced by rename has a new inode, and an edit in place changes size or times. Any
    // of these keeps a cached document from being reused.
    return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
           && changedNs == other.changedNs;
}

XmlStore &XmlStore::instance()
{
    // Created on first use, with thread-safe initialisation by the language. All entry calls share
    // this one cache and mutex.
    static XmlStore store;
    return store;
}

bool XmlStore::identityOf(const std::string &path, FileIdentity *identity)
{
    struct stat info
    {};
    // Anything but a regular file, such as a directory, counts as absent.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    identity->device = info.st_dev;
    identity->inode = info.st_ino;
    identity->size = info.st_size;
    // For example, 2 s and 5 ns give 2000000005.
    identity->modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity->changedNs = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return true;
}

void XmlStore::trimCache()
{
    for (auto entry = m_cache.begin(); entry != m_cache.end();) {
        // Entries changed in an open batch hold the only copy of unwritten changes, so they
        // survive the trim.
        if (m_batchChanged.count(entry->first) == 0)
            entry = m_cache.erase(entry);
        else
            ++entry;
    }
}

pugi::xml_document *XmlStore::document(const char *call, const std::string &path, const char *root)
{
    auto changed = m_batchChanged.find(path);
    if (changed != m_batchChanged.end()) {
        // Changed in the open batch: the cache holds the newer document, the disk the older one.
        pugi::xml_document *pending = m_cache.at(path).document.get();
        if (std::strcmp(pending->document_element().name(), root) != 0) {
            logError(call, path.c_str(), std::string("the root element is not ") + root);
            return nullptr;
        }
        return pending;
    }
    FileIdentity identity;
    if (!identityOf(path, &identity)) {
        // The entry of a file that is gone is dropped along with it.
        m_cache.erase(path);
        logError(call, path.c_str(), "no such regular file");
        return nullptr;
    }
    auto found = m_cache.find(path);
    if (found == m_cache.end() || !(found->second.identity == identity)) {
        if (found != m_cache.end())
            m_cache.erase(found);
        auto parsed = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result result = parsed->load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
        // The old entry is already erased, so a file that fails to parse leaves nothing cached for
        // it.
        if (!result) {
            logError(call, path.c_str(),
                     std::string("not a readable XML file: ") + result.description() + " at offset "
                         + std::to_string(result.offset));
            return nullptr;
        }
        // Kept under the identity seen before parsing: a file replaced meanwhile no longer matches
        // it, so the next call parses again.
        if (m_cache.size() >= kMaxCachedFiles)
            trimCache();
        found = m_cache.emplace(path, Entry{identity, std::move(parsed)}).first;
    }
    pugi::xml_document *parsed = found->second.document.get();
    // The root is checked on every call, since read may ask for a root other than kStoreRoot.
    if (std::strcmp(parsed->document_element().name(), root) != 0) {
        logError(call, path.c_str(), std::string("the root element is not ") + root);
        return nullptr;
    }
    return parsed;
}

bool XmlStore::write(const char *call, const std::string &path, const pugi::xml_document &document)
{
    // One buffer for every write: a file of ten full profiles is some 100 KB, and allocating that
    // afresh per call costs page faults on every write.
    m_buffer.clear();
    StringWriter writer(m_buffer);
    // One element a line, no indentation: readable, and no larger than it needs to be.
    document.save(writer, "", pugi::format_indent, pugi::encoding_utf8);
    std::string error;
    // atomicWrite runs only when writeAllowed agrees; either one fills error for the log.
    const bool written = writeAllowed(path, &error) && atomicWrite(path, m_buffer, &error);
    if (m_buffer.capacity() > kMaxKeptBuffer)
        std::string().swap(m_buffer);
    if (!written)
        logError(call, path.c_str(), error);
    return written;
}

bool XmlStore::read(const char *call, const char *path, const char *root, const Reader &reader)
{
    if (!isValidPath(path)) {
        logError(call, path, "invalid path");
        return false;
    }
    // Held while the reader runs, so no change can alter the document it sees.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const pugi::xml_document *parsed = document(call, path, root);
    return parsed != nullptr && reader(*parsed);
}

bool XmlStore::change(const char *call, const char *path, const Changer &changer)
{
    if (!isValidPath(path)) {
        logError(call, path, "invalid path");
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string key(path);
    pugi::xml_document *parsed = document(call, key, kStoreRoot);
    if (parsed == nullptr)
        return false;
    bool changed = false;
    try {
        // The changer returns whether it changed the document; false means nothing is written.
        changed = changer(*parsed);
    } catch (...) {
        // The document may be half changed: an open batch can no longer write it.
        m_cache.erase(key);
        // Discarding makes the outermost endBatch write none of the batch's files, not only this
        // one.
        if (m_batchChanged.erase(key) > 0 || m_batchDepth > 0)
            m_batchDiscarded = true;
        throw;
    }
    // Changers refuse before they touch the document, so a refusal leaves the cached one valid
    // (a delete of an absent entry before each add must not cost a parse).
    if (!changed)
        return false;
    return store(call, key);
}

bool XmlStore::store(const char *call, const std::string &path)
{
    if (m_batchDepth > 0) {
        // Only the path and the call name are kept. endBatch writes the file later and logs under
        // this name.
        m_batchChanged[path] = call;
        return true;
    }
    FileIdentity identity;
    // On failure the cached document no longer matches the disk, so it is dropped and the next
    // call reads the file again.
    if (!write(call, path, *m_cache.at(path).document) || !identityOf(path, &identity)) {
        m_cache.erase(path);
        return false;
    }
    // Recording the identity of the file just written lets the next call use the cached document
    // instead of parsing its own output.
    m_cache[path].identity = identity;
    return true;
}

bool XmlStore::create(const char *call, const char *path)
{
    if (!isValidPath(path)) {
        logError(call, path, "invalid path");
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string key(path);
    struct stat info
    {};
    // An existing path, including a symlink, or one already pending in a batch is not overwritten.
    // The call succeeds only if that path opens as a store file.
    if (m_batchChanged.count(key) > 0 || ::lstat(path, &info) == 0)
        return document(call, key, kStoreRoot) != nullptr;

    auto fresh = std::make_unique<pugi::xml_document>();
    pugi::xml_node declaration = fresh->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    // The new document is a vorlanStore root with version 1 under a UTF-8 declaration. Its blank
    // identity is replaced once store writes the file.
    fresh->append_child(kStoreRoot).append_attribute("version") = 1;
    if (m_cache.size() >= kMaxCachedFiles)
        trimCache();
    m_cache[key] = Entry{FileIdentity{}, std::move(fresh)};
    return store(call, key);
}

void XmlStore::clearCache()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Documents pending in an open batch are kept; all others are dropped.
    trimCache();
}

void XmlStore::beginBatch()
{
    // Left locked until the matching endBatch. The mutex is recursive, so this thread's read and
    // change calls still run, and m_batchDepth counts the nesting.
    m_mutex.lock();
    ++m_batchDepth;
}

void XmlStore::forgetBatchChanges()
{
    for (const auto &changed : m_batchChanged)
        m_cache.erase(changed.first);
    m_batchChanged.clear();
}

bool XmlStore::endBatch(bool commit)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_batchDepth == 0) {
        logError("endBatch", nullptr, "no batch is open");
        return false;
    }
    if (!commit)
        m_batchDiscarded = true;
    bool written = !m_batchDiscarded;
    if (--m_batchDepth == 0) {
        if (m_batchDiscarded) {
            forgetBatchChanges();
        } else {
            // The set is moved out and cleared first, so no path stays pending after the commit,
            // even when a write fails.
            const auto changed = std::move(m_batchChanged);
            m_batchChanged.clear();
            for (const auto &file : changed)
                written = store(file.second, file.first) && written;
        }
        m_batchDiscarded = false;
    }
    // The lock taken by beginBatch.
    m_mutex.unlock();
    return written;
}

} // namespace xmlstore

void CVorlanXML_SetErrorReporter(VorlanXmlErrorReporter reporter)
{
    // A null reporter stops the extra reporting; stderr output stays.
    xmlstore::errorReporter.store(reporter);
}
