#pragma once

#include "platform/core/JsonRecord.h"

#include <QSize>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Helvard::Device {

/// The section "ar" of the settings.
struct ArSettings {
    /// The edge of the printed marker's black square, in metres.
    float markerSize = 0.16F;
    /// The camera's, in degrees, along the longer side of its picture.
    float fieldOfView = 65;
    HELVARD_JSON_RECORD(ArSettings, markerSize, fieldOfView)

    /// In pixels of a picture of that size.
    float FocalLength(QSize picture) const
    {
        const auto longerSide = static_cast<float>(std::max(picture.width(), picture.height()));
        return longerSide / 2 / std::tan(qDegreesToRadians(fieldOfView / 2));
    }
};

} // namespace Helvard::Device
