#pragma once

#include <array>
#include <string>

namespace Helvard::Translation {

struct Language {
    const char* code;
    /// In the language itself.
    const char* name;
};

/// The first is the default and the fallback. resources/CMakeLists.txt lists the same codes.
inline constexpr std::array Languages{Language{"en", "English"}, Language{"de", "Deutsch"},
                                      Language{"zh_CN", "简体中文"}};

/// One text in UTF-8, in the order of `Languages`.
using Texts = std::array<std::string, Languages.size()>;

} // namespace Helvard::Translation
