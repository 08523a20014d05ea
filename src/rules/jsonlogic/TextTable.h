#pragma once

#include "rules/jsonlogic/TextCompare.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace JsonLogic {

/// Texts that a rule writes as constants, found by a hash of all their characters, so that a text sought among them is
/// compared with one of them at most, most of the time, however many they are. A few texts that mostly differ in length
/// are rather compared in turn, which then mostly stops at the length and takes fewer steps than the hash.
class TextTable {
public:
    /// The texts in the order written; a text written twice is found at its first place.
    explicit TextTable(std::span<const QString* const> texts);

    /// The place of the text, or -1.
    Q_ALWAYS_INLINE int Find(QStringView text) const
    {
        if (m_inTurn) {
            for (const Entry& entry : m_entries) {
                if (entry.Is(text))
                    return entry.place;
            }
            return -1;
        }
        for (std::size_t slot = SlotOf(text);; slot = (slot + 1) & m_mask) {
            const Entry& entry = m_entries.data()[slot];
            if (entry.place < 0)
                return -1;
            if (entry.Is(text))
                return entry.place;
        }
    }

private:
    /// A text as it is compared, which needs its characters only when it is longer than `TextWords::Whole`.
    struct Entry {
        Entry() = default;
        Entry(QStringView text, int place) : words(text), characters(text.data()), size(text.size()), place(place) {}

        Q_ALWAYS_INLINE bool Is(QStringView text) const
        {
            return text.size() == size && words.Of(text) &&
                   (size <= TextWords::Whole || SameText(QStringView(characters, size), text));
        }

        TextWords words;
        const QChar* characters = nullptr;
        qsizetype size = 0;
        int place = -1;
    };

    /// A hash of every character, seeded anew in each run, so that no rules file can be written whose texts crowd
    /// into one run of slots, which would make each search go through all of them.
    std::size_t SlotOf(QStringView text) const
    {
        constexpr std::uint64_t Spread = 0xBF58476D1CE4E5B9ULL;
        const qsizetype size = text.size();
        const QChar* characters = text.data();
        std::uint64_t key = m_seed ^ (static_cast<std::uint64_t>(size) * 0x9E3779B97F4A7C15ULL);
        if (size >= 4) {
            // Four characters at a time, the last four of them ending where the text ends.
            for (qsizetype index = 0; index < size - 4; index += 4)
                key = (key ^ FourCharacters(characters + index)) * Spread;
            key = (key ^ FourCharacters(characters + size - 4)) * Spread;
        } else {
            for (qsizetype index = 0; index < size; ++index)
                key = (key << 16) ^ characters[index].unicode();
            key *= Spread;
        }
        // The high bits, which every character moves, pick the slot.
        key ^= key >> 31;
        key *= 0x94D049BB133111EBULL;
        return static_cast<std::size_t>(key >> 32) & m_mask;
    }

    // What a search reads comes first.
    /// Whether the entries are the texts in the order written, compared in turn, rather than slots of the hash.
    bool m_inTurn = false;
    std::size_t m_mask = 0;
    std::uint64_t m_seed;
    std::vector<Entry> m_entries;
    /// The texts that the entries view.
    std::vector<QString> m_texts;
};

} // namespace JsonLogic
