#pragma once

#include "platform/graphics/Node.h"

#include <QByteArray>

namespace Helvard::Graphics {

/// Reads a self-contained glTF or FBX file into a tree of nodes, negating x to bring it into the left-handed scene.
/// Each slot gets a plain material that carries the name it has in the file.
///
/// Any thread may call it. It opens no file, whatever the model refers to.
/// Throws `std::runtime_error` when the bytes are not such a model.
NodePtr ImportModel(const QByteArray& bytes);

} // namespace Helvard::Graphics
