#pragma once

#include <QString>

namespace Helvard::UI {

/// Whether the whole text has the form of an e-mail address. Its time is linear in the text's length.
bool IsEmailAddress(const QString& text);

} // namespace Helvard::UI
