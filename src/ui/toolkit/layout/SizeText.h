#pragma once

#include "platform/core/Text.h"

#include <QSizeF>

namespace Helvard::UI {

/// A size as the log shows it: "(390, 844)".
inline QString SizeText(QSizeF size)
{
    return u"(%1, %2)"_s.arg(size.width()).arg(size.height());
}

} // namespace Helvard::UI
