#pragma once

#include "sample/models/ModelSource.h"

#include <QByteArray>

namespace Helvard::Sample {

/// The model as a binary glTF file: one node a piece, with materials named M1, M2 and so on.
QByteArray ToGlb(const ModelSource& model);

} // namespace Helvard::Sample
