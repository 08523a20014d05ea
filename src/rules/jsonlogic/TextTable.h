#pragma once

#include "rules/jsonlogic/TextCompare.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace JsonLogic {

/// Texts that a rule writes as constants, found by a hash of their length and their ends, so that a text sought
/// among them is compared with one of them at most, most of the time, however many they are.
class TextTable {
public:
    /// The texts in the order written; a text written twice is found at its first place.
    explicit TextTable(std::span<const QString* const> texts);

    /// The place of the text, or -1.
    Q_ALWAYS_INLINE int Find(QStringView text) const
    {
        for (std::size_t slot = SlotOf(text);; slot = (slot + 1) & m_mask) {
            const Entry& entry = m_entries.data()[slot];
            if (entry.place < 0)
                return -1;
            if (SameText(entry.text, text))
                return entry.place;
        }
    }

private:
    struct Entry {
        QStringView text;
        int place = -1;
    };

    std::size_t SlotOf(QStringView text) const
    {
        const qsizetype size = text.size();
        const QChar* characters = text.data();
        std::uint64_t key = static_cast<std::uint64_t>(size) * 0x9E3779B97F4A7C15ULL;
        if (size >= 4) {
            key ^= FourCharacters(characters);
            key = (key ^ (key >> 31)) * 0xBF58476D1CE4E5B9ULL;
            key ^= FourCharacters(characters + size - 4);
        } else {
            for (qsizetype index = 0; index < size; ++index)
                key = (key << 16) ^ characters[index].unicode();
        }
        // Every character moves the low bits, which pick the slot.
        key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ULL;
        key = (key ^ (key >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::size_t>(key ^ (key >> 31)) & m_mask;
    }

    /// The texts that the entries view.
    std::vector<QString> m_texts;
    std::vector<Entry> m_entries;
    std::size_t m_mask = 0;
};

} // namespace JsonLogic
