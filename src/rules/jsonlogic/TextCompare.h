#pragma once

#include <QStringView>

#include <cstdint>
#include <cstring>

namespace JsonLogic {

/// Whether two texts hold the same characters. The texts that rules compare are short names and ids, for which this
/// is quicker than a call into the library: four characters at a time, and nothing beyond the length.
inline bool SameText(QStringView text, QStringView other)
{
    qsizetype size = text.size();
    if (size != other.size())
        return false;
    const QChar* left = text.data();
    const QChar* right = other.data();
    for (; size >= 4; size -= 4, left += 4, right += 4) {
        std::uint64_t leftChunk = 0;
        std::uint64_t rightChunk = 0;
        std::memcpy(&leftChunk, left, sizeof leftChunk);
        std::memcpy(&rightChunk, right, sizeof rightChunk);
        if (leftChunk != rightChunk)
            return false;
    }
    for (; size > 0; --size, ++left, ++right) {
        if (*left != *right)
            return false;
    }
    return true;
}

} // namespace JsonLogic
