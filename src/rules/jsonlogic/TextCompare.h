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

/// What `SameText` compares first of a text: its first and its last four characters, which overlap in a text of fewer
/// than eight, or all the characters of a text of fewer than four. Held beside what else a test of a constant text
/// reads, they compare it with a text of the data without reading its characters, when it has at most eight.
struct TextWords {
    /// Texts longer than this are the same only when their characters between the words are, too.
    static constexpr qsizetype Whole = 8;

    TextWords() = default;
    explicit TextWords(QStringView text)
    {
        if (text.size() < 4) {
            for (qsizetype index = 0; index < text.size(); ++index)
                first |= std::uint64_t{text[index].unicode()} << (16 * index);
            return;
        }
        first = FourCharacters(text.data());
        last = FourCharacters(text.data() + text.size() - 4);
    }

    /// Whether a text of the length of the one that the words were made of has them.
    bool Of(QStringView text) const
    {
        const qsizetype size = text.size();
        const QChar* characters = text.data();
        if (size < 4) {
            for (qsizetype index = 0; index < size; ++index) {
                if (characters[index].unicode() != (first >> (16 * index) & 0xFFFFU))
                    return false;
            }
            return true;
        }
        return FourCharacters(characters) == first && FourCharacters(characters + size - 4) == last;
    }

    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

} // namespace JsonLogic
