#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>

namespace Helvard::Data {

/// A record with a run-time identity over its values: two records are the same when their
/// `Hash()` is equal. The number is stable within one run only; never store or send it.
template <typename T>
concept IHelvardHashable = requires(const T& record)
{
    {
        record.Hash()
        } -> std::same_as<std::int32_t>;
};

/// Folds values into a 32-bit hash, h = h * Factor + v, wrapping on overflow.
class HashFold {
public:
    static constexpr std::int32_t Factor = -1521134295;

    /// 0 for an absent (null) text, which so differs from the empty text.
    static std::int32_t Of(const QString& text)
    {
        constexpr std::size_t Seed = 5381;
        return text.isNull() ? 0 : static_cast<std::int32_t>(qHash(text, Seed));
    }

    /// Starts from `seed + offset`.
    explicit constexpr HashFold(std::int32_t seed, std::int32_t offset = 0)
        : m_hash(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(offset))
    {
    }

    constexpr HashFold& Add(std::int32_t value)
    {
        m_hash = m_hash * static_cast<std::uint32_t>(Factor) + static_cast<std::uint32_t>(value);
        return *this;
    }

    HashFold& Add(const QString& text) { return Add(Of(text)); }

    /// For a field whose absent text is stored as the empty one, and must hash alike when it is read back.
    HashFold& AddAsStored(const QString& text) { return Add(text.isEmpty() ? 0 : Of(text)); }

    HashFold& Add(const QStringList& texts)
    {
        for (const QString& text : texts)
            Add(text);
        return *this;
    }

    template <IHelvardHashable T>
    HashFold& Add(const T& record)
    {
        return Add(record.Hash());
    }

    constexpr std::int32_t Value() const { return static_cast<std::int32_t>(m_hash); }

private:
    std::uint32_t m_hash;
};

} // namespace Helvard::Data
