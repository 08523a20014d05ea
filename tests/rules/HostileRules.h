#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Helvard::Testing {

/// A rule of `depth` merges, each of a choice between the merge within it and a short list, and of a constant list of
/// `count` numbers. Each choice of each level leads to a list of its own, one constant list longer for each level,
/// which a compiler that works out such lists ahead would make: their number and their length grow with the depth.
inline nlohmann::ordered_json NestedChoices(int count, int depth)
{
    const nlohmann::ordered_json numbers = std::vector<int>(static_cast<std::size_t>(count), 0);
    nlohmann::ordered_json rule = numbers;
    for (int level = 0; level < depth; ++level) {
        nlohmann::ordered_json choice = {{"if", {{{"var", "B" + std::to_string(level)}}, rule, {level}}}};
        rule = {{"merge", {choice, numbers}}};
    }
    return rule;
}

} // namespace Helvard::Testing
