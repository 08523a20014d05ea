#pragma once

#include <QString>

#include <algorithm>
#include <concepts>
#include <vector>

namespace Helvard::Data {

/// A record that is known by a case-sensitive id.
template <typename T>
concept IHelvardIdentifiable = std::same_as<decltype(T::id), QString>;

/// The first record with that id, or null. The pointer lives as long as the list stays unchanged.
template <IHelvardIdentifiable T>
const T* FindById(const std::vector<T>& records, const QString& id)
{
    const auto match = std::ranges::find(records, id, &T::id);
    return match == records.end() ? nullptr : &*match;
}

} // namespace Helvard::Data
