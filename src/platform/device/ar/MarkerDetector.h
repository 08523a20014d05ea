#pragma once

#include <QImage>
#include <QPointF>

#include <array>
#include <memory>
#include <optional>

struct apriltag_detector;
struct apriltag_family;

namespace Helvard::Device {

/// The corners of the marker's black square, from its own lower left one counter-clockwise.
using MarkerCorners = std::array<QPointF, 4>;

/// Finds the app's marker, number 0 of the AprilTag family 36h11, in pictures. For one thread at a time.
class MarkerDetector {
public:
    /// The black square is this many cells wide. A white border of one cell surrounds it.
    static constexpr int BlackCells = 8;

    MarkerDetector();

    /// The marker with its border, one pixel a cell.
    QImage MarkerPicture() const;
    /// In pixels from the picture's upper left corner; empty unless the whole marker is in sight.
    std::optional<MarkerCorners> Find(const QImage& picture);

private:
    std::unique_ptr<apriltag_family, void (*)(apriltag_family*)> m_family;
    std::unique_ptr<apriltag_detector, void (*)(apriltag_detector*)> m_detector;
};

} // namespace Helvard::Device
