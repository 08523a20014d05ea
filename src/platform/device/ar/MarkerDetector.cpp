/*
 * Draws the marker from the tag family's bit table and finds the same marker in camera pictures.
 * The constructor ties family and detector together once. Find then converts a picture to grey,
 * runs the library on it and returns the corners of the first detection that has the marker's
 * number.
 */
#include "platform/device/ar/MarkerDetector.h"

#include <apriltag/apriltag.h>
#include <apriltag/tag36h11.h>

#include <algorithm>

namespace Helvard::Device {
namespace {

constexpr int MarkerId = 0;
/// Correcting a second bit would take a table of 37 MB.
constexpr int CorrectedBits = 1;
/// The library reads outside pictures that are only a few pixels large.
constexpr int SmallestPicture = 32;

} // namespace

MarkerDetector::MarkerDetector()
    : m_family(tag36h11_create(), tag36h11_destroy), m_detector(apriltag_detector_create(), apriltag_detector_destroy)
{
    // The detector keeps a pointer to the family, so m_family has to outlive it; the declaration
    // order in the class sees to that.
    apriltag_detector_add_family_bits(m_detector.get(), m_family.get(), CorrectedBits);
    // Outlines are searched at half the size, and then fitted to the full picture.
    m_detector->quad_decimate = 2;
    m_detector->refine_edges = true;
}

QImage MarkerDetector::MarkerPicture() const
{
    QImage picture(BlackCells + 2, BlackCells + 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 1; y <= BlackCells; ++y) {
        for (int x = 1; x <= BlackCells; ++x)
            picture.setPixelColor(x, y, Qt::black);
    }
    for (std::uint32_t bit = 0; bit < m_family->nbits; ++bit) {
        const QPoint cell(static_cast<int>(m_family->bit_x[bit]), static_cast<int>(m_family->bit_y[bit]));
        // The first bit is the highest: of 36 bits, bit 0 needs a shift by 35. Bit positions count
        // from the black square's corner, hence the step of one cell past the white border.
        if ((m_family->codes[MarkerId] >> (m_family->nbits - 1 - bit) & 1) != 0)
            picture.setPixelColor(cell + QPoint(1, 1), Qt::white);
    }
    return picture;
}

std::optional<MarkerCorners> MarkerDetector::Find(const QImage& picture)
{
    if (std::min(picture.width(), picture.height()) < SmallestPicture)
        return std::nullopt;
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Borrows the pixels of `grey`, which must live until the detection is done. Rows are padded
    // to four bytes, so a width of 642 has a stride of 644.
    image_u8_t pixels{grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()), grey.bits()};
    const std::unique_ptr<zarray_t, void (*)(zarray_t*)> detections(apriltag_detector_detect(m_detector.get(), &pixels),
                                                                    apriltag_detections_destroy);

    for (int index = 0; detections && index < zarray_size(detections.get()); ++index) {
        apriltag_detection_t* found = nullptr;
        // The array holds pointers, and `detections` frees what they point to on return, so the
        // corners are copied out.
        zarray_get(detections.get(), index, static_cast<void*>(&found));
        const auto corner = [found](int number) { return QPointF(found->p[number][0], found->p[number][1]); };
        if (found->id == MarkerId)
            return MarkerCorners{corner(0), corner(1), corner(2), corner(3)};
    }
    return std::nullopt;
}

} // namespace Helvard::Device
