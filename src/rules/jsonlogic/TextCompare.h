#pragma once

#include <QStringView>

#include <cstdint>
#include <cstring>

namespace JsonLogic {

/// The four characters at `text`, as one number.
inline std::uint64_t FourCharacters(const QChar* text)
{
    std::uint64_t characters = 0;
    std::memcpy(&characters, text, sizeof characters);
    return characters;
}

/// Whether two texts hold the same characters. The texts that rules compare are short names and ids, for which this
/// is quicker than a call into the library: the first and the last four characters, which overlap in a text of fewer
/// than eight, and then four at a time between them.
inline bool SameText(QStringView text, QStringView other)
{
    const qsizetype size = text.size();
    if (size != other.size())
        return false;
    const QChar* left = text.data();
    const QChar* right = other.data();
    if (size < 4) {
        for (qsizetype index = 0; index < size; ++index) {
            if (left[index] != right[index])
                return false;
        }
        return true;
    }
    if (FourCharacters(left) != FourCharacters(right) ||
        FourCharacters(left + size - 4) != FourCharacters(right + size - 4))
        return false;
    for (qsizetype index = 4; index < size - 4; index += 4) {
        if (FourCharacters(left + index) != FourCharacters(right + index))
            return false;
    }
    return true;
}

} // namespace JsonLogic
