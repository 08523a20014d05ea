#pragma once

#include "rules/jsonlogic/IManageOperators.h"
#include "rules/jsonlogic/Rule.h"

#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace JsonLogic {

/// Equality, negation, "and", "or" and "if".
void AddLogicOperators(IManageOperators& table);
/// Arithmetic, order and "within".
void AddNumberOperators(IManageOperators& table);
/// "var", "missing", "missing_some", "local" and "log".
void AddDataOperators(IManageOperators& table);
/// "map", "filter", "reduce", "all", "none", "some", "merge" and "in".
void AddListOperators(IManageOperators& table);
/// The native of "in" that answers the opposite of `native` for the same arguments; null when `native` is none of
/// those of "in" that answer a boolean of their own.
Native OppositeSearch(Native native);
/// For the native of "in" that seeks a variable in a constant list of texts, which it holds by hash in its
/// arguments' `compiled`, whether it answers true when it finds the text; else nothing.
std::optional<bool> TextSearchAnswer(Native native);
/// The order that "<", "<=", ">" and ">=" test between each argument and the next.
enum class Order : std::uint8_t { Less, LessOrEqual, Greater, GreaterOrEqual };
/// For the native of "<", "<=", ">" or ">=", the order that it tests, with each argument converted by `TextToNumber`;
/// else nothing. Each of them answers a boolean of its own.
std::optional<Order> OrderOf(Native native);
/// "cat" and "substr".
void AddTextOperators(IManageOperators& table);

/// The text that a "cat" joins, for an operator that only reads it: held on the stack while it is short, so that
/// comparing a join or seeking it makes no text.
class JoinedText {
public:
    JoinedText() = default;
    Q_DISABLE_COPY_MOVE(JoinedText)

    void Append(QStringView text)
    {
        if (m_size + text.size() > m_capacity)
            Grow(m_size + text.size());
        std::copy_n(text.data(), text.size(), m_characters + m_size);
        m_size += text.size();
    }

    QStringView View() const { return {m_characters, m_size}; }

private:
    static constexpr qsizetype OnTheStack = 128;

    void Grow(qsizetype size);

    /// Left unset until written, as a text's room is.
    alignas(QChar) std::byte m_stack[OnTheStack * sizeof(QChar)];
    std::unique_ptr<QChar[]> m_heap;
    QChar* m_characters = reinterpret_cast<QChar*>(m_stack);
    qsizetype m_size = 0;
    qsizetype m_capacity = OnTheStack;
};

/// Whether the rule is a "cat", which `Join` can write where an operator reads it.
bool IsJoin(const Rule& rule);
/// Writes the join of a "cat" rule's parts, and counts its steps, just as "cat" does.
void Join(const Rule& rule, const Value& data, Evaluation& evaluation, JoinedText& joined);

} // namespace JsonLogic
