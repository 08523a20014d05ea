/*
 * Decodes a PNG row by row into a smaller picture, so that one source row and one row of sums are
 * held beside the result. DecodePngAtSize expects the file at its start, reads the header, feeds
 * each row to a Shrinker and takes the colour space before Reader frees the libpng data. No value
 * means an interlaced file, which the caller has to decode otherwise; a null image means that
 * reading failed.
 */
#include "ui/editing/photo/PngShrinking.h"

#include <QColorSpace>
#include <QIODevice>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace Helvard::UI {
namespace {

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* file = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (file->read(reinterpret_cast<char*>(out), qint64(count)) != qint64(count))
        png_error(png, "cut short");
}

// Serves for errors as well as warnings. When an error handler returns, libpng goes on to its
// default one, which jumps to the setjmp in force, so an error still ends the decoding.
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// Adds the rows of the file into the rows of the smaller picture, and writes each of those once it is whole.
class Shrinker {
public:
    Shrinker(QSize from, QSize to)
        : m_from(from), m_image(to, QImage::Format_ARGB32), m_row(std::size_t(from.width()) * 4),
          m_sums(std::size_t(to.width()) * 4), m_columns(std::size_t(to.width()))
    {
        // Five columns shrunk to two count 3 and 2, because x * 2 / 5 gives 0, 0, 0, 1, 1.
        for (int x = 0; x < from.width(); ++x)
            ++m_columns[Column(x)];
    }

    png_bytep Row() { return m_row.data(); }

    // Rows have to come in order from the top. With five rows shrunk to two, row 3 is the first
    // for target 1 and so writes out target 0 from rows 0 to 2.
    void Add(int y)
    {
        const int target = Target(y);
        if (target != m_target)
            Flush();
        m_target = target;
        ++m_rows;
        for (int x = 0; x < m_from.width(); ++x) {
            const std::size_t column = Column(x) * 4;
            for (std::size_t channel = 0; channel < 4; ++channel)
                m_sums[column + channel] += m_row[std::size_t(x) * 4 + channel];
        }
    }

    QImage Finish()
    {
        Flush();
        return std::move(m_image);
    }

private:
    std::size_t Column(int x) const { return std::size_t(qint64{x} * m_image.width() / m_from.width()); }
    int Target(int y) const { return int(qint64{y} * m_image.height() / m_from.height()); }

    void Flush()
    {
        if (m_rows == 0)
            return;
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(m_target));
        for (int x = 0; x < m_image.width(); ++x) {
            const std::size_t at = std::size_t(x) * 4;
            const std::uint64_t count = std::uint64_t{m_columns[std::size_t(x)]} * m_rows;
            // Adding half the count rounds to the nearest: a sum of 14 over 4 samples gives 4, not
            // 3.
            const auto mean = [&](std::size_t channel) { return int((m_sums[at + channel] + count / 2) / count); };
            line[x] = qRgba(mean(0), mean(1), mean(2), mean(3));
        }
        std::fill(m_sums.begin(), m_sums.end(), 0);
        m_rows = 0;
    }

    QSize m_from;
    QImage m_image;
    std::vector<png_byte> m_row;
    std::vector<std::uint64_t> m_sums;
    std::vector<std::uint32_t> m_columns;
    int m_target = 0;
    std::uint32_t m_rows = 0;
};

QColorSpace ColourSpaceOf(png_structp png, png_infop info)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length) != 0)
        return QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char*>(profile), qsizetype(length)));
    int intent = 0;
    if (png_get_sRGB(png, info, &intent) != 0)
        return QColorSpace::SRgb;
    double gamma = 0;
    // The file stores the encoding exponent and Qt wants its inverse: 0.45455 becomes 2.2.
    if (png_get_gAMA(png, info, &gamma) != 0 && gamma > 0)
        return QColorSpace(QColorSpace::Primaries::SRgb, float(1 / gamma));
    return {};
}

/// Only plain data lives in these two: a refusal of libpng jumps back into them.
bool ReadHeader(png_structp png, png_infop info, QSize& size, bool& interlaced)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_read_info(png, info);
    size = QSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // Whatever the file holds becomes 8-bit RGBA; the filler adds an opaque alpha only where there
    // is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // Shrinker's row buffer has exactly this length, so a longer row would be written past its
    // end.
    return png_get_rowbytes(png, info) == std::size_t(size.width()) * 4;
}

bool ReadRows(png_structp png, Shrinker& shrinker, int height)
{
    // A new setjmp, because the one in ReadHeader became invalid when that function returned.
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    for (int y = 0; y < height; ++y) {
        png_read_row(png, shrinker.Row(), nullptr);
        shrinker.Add(y);
    }
    // Reads on to the end chunk, so that a file cut after its last row is refused.
    png_read_end(png, nullptr);
    return true;
}

/// Frees what libpng holds, however the decoding ends.
struct Reader {
    Reader() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Ignore, Ignore))
    {
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    Q_DISABLE_COPY_MOVE(Reader)

    png_structp png = nullptr;
    png_infop info = nullptr;
};

} // namespace

std::optional<QImage> DecodePngAtSize(QIODevice& file, QSize size)
{
    Reader reader;
    if (!reader.info)
        return QImage();
    png_set_read_fn(reader.png, &file, ReadBytes);

    QSize from;
    bool interlaced = false;
    if (!ReadHeader(reader.png, reader.info, from, interlaced) || from.isEmpty() || size.isEmpty())
        return QImage();
    if (interlaced)
        return std::nullopt;
    // Each target needs at least one source row and column, otherwise Flush would divide by zero;
    // boundedTo ensures that.
    Shrinker shrinker(from, size.boundedTo(from));
    if (!ReadRows(reader.png, shrinker, from.height()))
        return QImage();
    QImage image = shrinker.Finish();
    image.setColorSpace(ColourSpaceOf(reader.png, reader.info));
    return image;
}

} // namespace Helvard::UI
