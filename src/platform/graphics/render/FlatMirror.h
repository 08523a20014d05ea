#pragma once

#include "platform/graphics/Plane.h"
#include "platform/graphics/render/DrawList.h"

#include <QVector3D>

#include <optional>

namespace Helvard::Graphics {

/// A surface that is drawn by drawing the scene a second time, mirrored. The reflection cube would show a blurred
/// picture on it, with all that stands off the walls flattened onto them.
struct FlatMirror {
    /// In world axes; its normal points to the eye's side.
    Plane plane;
    /// The share of linear light that it gives back.
    QVector3D tint;

    /// Set for the mirror shader, and for plain, highly polished metal of which the eye sees one large flat face.
    static std::optional<FlatMirror> Of(const DrawItem& item, QVector3D eye);

    /// Whether one drawing of the scene serves both.
    bool Matches(const FlatMirror& other) const;
};

} // namespace Helvard::Graphics
