#pragma once

#include <QString>

#include <array>

namespace Helvard::Controllers {

/// How finely brushed steel is drawn. The numbers are stored in the preferences.
enum class Quality { VeryLow = 0, Low = 1, Medium = 2, High = 3, Ultra = 4, Insane = 5 };

inline QString ToString(Quality quality)
{
    static constexpr std::array Names{"VeryLow", "Low", "Medium", "High", "Ultra", "Insane"};
    const auto index = static_cast<std::size_t>(quality);
    return index < Names.size() ? QString::fromLatin1(Names[index]) : QString::number(static_cast<int>(quality));
}

} // namespace Helvard::Controllers
