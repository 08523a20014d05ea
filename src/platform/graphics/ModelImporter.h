#pragma once

#include "platform/graphics/Node.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Helvard::Graphics {

/// Reads a file that lies beside a model, by its path relative to the model's folder: a path without "..", without a
/// scheme and not absolute. Nothing when there is no such file. It may throw, and it has to be safe on the importer's
/// thread.
using CompanionReader = std::function<std::optional<QByteArray>(const QString& relativePath)>;

/// Reads a glTF 2.0 or FBX file into a tree of nodes, negating x to bring it into the left-handed scene.
/// Each slot gets a plain material that carries the name it has in the file.
///
/// Any thread may call it. It opens no file itself: the buffers that a glTF file keeps beside it come from
/// `companions`, and a reference that could lead anywhere else is refused. Textures are not read.
/// Throws `std::runtime_error` when the bytes are not such a model, when a file that it needs cannot be had, and for
/// glTF 1.0.
NodePtr ImportModel(const QByteArray& bytes, const CompanionReader& companions = {});

} // namespace Helvard::Graphics
