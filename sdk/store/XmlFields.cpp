/*
 * Bounded text and number helpers for records read from and written to the XML store. Texts go
 * into fixed char fields through copyField, which cuts at a UTF-8 boundary found by
 * utf8PrefixLength and always terminates the field. fieldText reads such fields back without
 * relying on a NUL. Numbers parse strictly through parseInt, which parseIntList applies to each
 * comma-separated item; joinIntList produces that text form again.
 */
#include "sdk/store/XmlFields.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace xmlstore {

bool isValidPath(const char *path)
{
    if (path == nullptr)
        return false;
    // strnlen stops after kMaxPathBytes + 1 bytes, so an overlong or unterminated path is refused
    // without scanning past that.
    const std::size_t length = strnlen(path, kMaxPathBytes + 1);
    return length > 0 && length <= kMaxPathBytes;
}

namespace {

// Length of the UTF-8 sequence a lead byte opens, 0 when it opens none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t utf8PrefixLength(const char *text, std::size_t length, std::size_t limit)
{
    if (length <= limit)
        return length;
    // Step back over at most three continuation bytes to the lead byte before the cut; when that
    // lead opens a well-formed sequence that the cut splits, cut before it.
    std::size_t lead = limit;
    std::size_t steps = 0;
    // text[limit] is the first byte cut off. Example: "aé" is 61 C3 A9 with limit 2. text[2] is a
    // continuation, so lead steps to 1; C3 needs 2 bytes and 1 + 2 passes the limit; A9 continues
    // it, so 1 is returned and only "a" is kept.
    while (lead > 0 && steps < 3 && isContinuation(static_cast<unsigned char>(text[lead]))) {
        --lead;
        ++steps;
    }
    if (lead == limit)
        return limit;
    const std::size_t need = sequenceLength(static_cast<unsigned char>(text[lead]));
    // A stray continuation byte, or a lead byte whose sequence is incomplete or already ends
    // inside the limit, is not cut around: the plain limit is kept.
    if (need <= 1 || lead + need <= limit || lead + need > length)
        return limit;
    for (std::size_t i = lead + 1; i < lead + need; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i])))
            return limit;
    }
    return lead;
}

std::size_t copyField(char *field, std::size_t fieldSize, const char *text)
{
    if (field == nullptr || fieldSize == 0)
        return 0;
    if (text == nullptr)
        text = "";
    const std::size_t length = std::strlen(text);
    const std::size_t copied = utf8PrefixLength(text, length, fieldSize - 1);
    std::memcpy(field, text, copied);
    field[copied] = '\0';
    // The full length, not the copied one: a result of fieldSize or more tells the caller the text
    // was cut.
    return length;
}

std::string fieldText(const char *field, std::size_t fieldSize)
{
    return std::string(field, strnlen(field, fieldSize));
}

int32_t parseInt(const char *text, int32_t fallback)
{
    if (text == nullptr || *text == '\0')
        return fallback;
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // strtol accepts leading whitespace and a sign. Everything after that must be digits to the
    // end, and a value beyond int32 yields the fallback rather than a wrapped number.
    if (errno != 0 || end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return fallback;
    return static_cast<int32_t>(value);
}

int32_t clampToByte(int32_t value)
{
    return value < 0 ? 0 : value > kByteMax ? kByteMax : value;
}

void parseIntList(const char *text, int32_t *out, std::size_t count)
{
    std::size_t i = 0;
    const char *p = text == nullptr ? "" : text;
    for (; i < count; ++i) {
        const char *comma = std::strchr(p, ',');
        const std::string item = comma ? std::string(p, comma) : std::string(p);
        // An empty or non-numeric item becomes 0; for example "5,,x" gives 5, 0, 0.
        out[i] = parseInt(item.c_str(), 0);
        if (comma == nullptr)
            break;
        p = comma + 1;
    }
    // After a break, i is the last slot filled and the remaining slots are zeroed. When every slot
    // was filled, ++i passes count and nothing is zeroed.
    for (++i; i < count; ++i)
        out[i] = 0;
}

std::string joinIntList(const int32_t *values, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

} // namespace xmlstore
