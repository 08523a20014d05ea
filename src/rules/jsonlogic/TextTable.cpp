#include "rules/jsonlogic/TextTable.h"

#include <QRandomGenerator>

#include <algorithm>
#include <bit>

namespace JsonLogic {
namespace {

const std::uint64_t Seed = QRandomGenerator::system()->generate64();

/// Whether the texts are few, and so seldom of one length that a text sought among them is compared character by
/// character with two of them at most.
bool ComparedInTurn(const std::vector<QString>& texts)
{
    constexpr std::size_t AtMost = 8;
    constexpr std::ptrdiff_t OfOneLength = 2;
    if (texts.size() > AtMost)
        return false;
    return std::ranges::all_of(texts, [&](const QString& text) {
        return std::ranges::count(texts, text.size(), &QString::size) <= OfOneLength;
    });
}

} // namespace

TextTable::TextTable(std::span<const QString* const> texts) : m_seed(Seed)
{
    m_texts.reserve(texts.size());
    for (const QString* text : texts)
        m_texts.push_back(*text);
    if (ComparedInTurn(m_texts)) {
        m_inTurn = true;
        for (std::size_t place = 0; place < m_texts.size(); ++place)
            m_entries.push_back({m_texts[place], static_cast<int>(place)});
        return;
    }
    // At most half full, so that a text that is not there ends its search soon.
    m_entries.resize(std::bit_ceil(2 * texts.size() + 2));
    m_mask = m_entries.size() - 1;
    for (std::size_t place = 0; place < m_texts.size(); ++place) {
        const QString& text = m_texts[place];
        if (Find(text) >= 0)
            continue;
        std::size_t slot = SlotOf(text);
        while (m_entries[slot].place >= 0)
            slot = (slot + 1) & m_mask;
        m_entries[slot] = {text, static_cast<int>(place)};
    }
}

} // namespace JsonLogic
