#pragma once

#include <QByteArray>

namespace Helvard::Testing {

/// A product document of about that size, filled with the kinds of record that make a real one large.
QByteArray LargeProduct(qsizetype bytes, const QByteArray& id = "large");

} // namespace Helvard::Testing
