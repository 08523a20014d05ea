/*
 * Lays out the pictures that are shared, in pixels, on a sheet that wraps an image and its
 * painter. The specification card puts the car on the left and a column of texts and rows on the
 * right, with its words taken from Specification. The HD picture puts the car above a caption.
 * Every drawing ends with Finish, which closes the painter and converts the image.
 */
#include "scene/screenshots/ShareImageGenerator.h"

#include "data/store/DataStore.h"
#include "platform/core/Text.h"
#include "scene/screenshots/Specification.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace Helvard::ShareImageGenerator {

namespace {

constexpr QSize CardSize(2048, 1448);
// The car takes a square of 1600, which leaves 200 pixels below it for the caption.
constexpr QSize HdSize(1600, 1800);
constexpr qreal Margin = 96;

// The colours carry no alpha; QColor ignores that byte of a QRgb and paints them opaque.
constexpr QRgb Paper = 0xFBFAF8;
constexpr QRgb Backdrop = 0xECEAE6;
constexpr QRgb Rule = 0xDEDBD5;

struct TextStyle {
    int pixelSize;
    QFont::Weight weight;
    QRgb color;
    qreal letterSpacing = 0;
};

constexpr TextStyle Brand{28, QFont::Bold, 0x0B5C5C, 6};
constexpr TextStyle Title{68, QFont::DemiBold, 0x1B1D1E};
constexpr TextStyle Subtitle{36, QFont::Medium, 0x1B1D1E};
constexpr TextStyle Remark{26, QFont::Normal, 0x5F6264};
constexpr TextStyle Value{26, QFont::Medium, 0x1B1D1E};

/// A picture being drawn.
class Sheet {
public:
    explicit Sheet(QSize size) : m_image(size, QImage::Format_RGB32), m_painter(&m_image)
    {
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Fill(m_image.rect(), Paper);
    }

    void Fill(const QRectF& area, QRgb color) { m_painter.fillRect(area, QColor(color)); }

    /// As high as the area; screenshots have empty sides, which may be cut off.
    void DrawCar(const QRectF& area, const QImage& car)
    {
        Fill(area, Backdrop);
        // The picture may grow to 1.42 times the area's width. In the card's area of 960 by 1448,
        // a square picture becomes about 1363 on each side, so some 202 pixels are cut off left
        // and right.
        QRectF target({}, QSizeF(car.size()).scaled(area.width() * 1.42, area.height(), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        // Keeps the overhang out of the text column; it is lifted again below, or later texts
        // would be cut too.
        m_painter.setClipRect(area);
        m_painter.drawImage(target, car);
        m_painter.setClipping(false);
    }

    /// Centred on the area's height, on as many lines as fit; what is left over ends in an ellipsis.
    void DrawText(const QRectF& area, const QString& text, const TextStyle& style, Qt::Alignment side = Qt::AlignLeft)
    {
        QFont font(u"Inter"_s);
        font.setPixelSize(style.pixelSize);
        font.setWeight(style.weight);
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        const QFontMetricsF metrics(font);
        // An area 100 high with a line spacing of 32 holds 3 lines, which gives room for 2.7
        // widths of text. The minimum of one matters: with zero lines the room would shrink to
        // 0.15 widths.
        const int lines = std::max(1, static_cast<int>(area.height() / metrics.lineSpacing()));
        // Wrapping leaves the end of each line but the last unused.
        const qreal room = area.width() * (1 + 0.85 * (lines - 1));

        m_painter.setFont(font);
        m_painter.setPen(QColor(style.color));
        m_painter.drawText(area, static_cast<int>(side | Qt::AlignVCenter) | Qt::TextWordWrap,
                           metrics.elidedText(text.simplified(), Qt::ElideRight, room));
    }

    QImage Finish()
    {
        // The painter must let go of the image before it is converted, so nothing can be drawn on
        // the sheet after this.
        m_painter.end();
        return m_image.convertToFormat(QImage::Format_RGBA8888);
    }

private:
    // Declared before the painter, which opens on it in the constructor and must be destroyed
    // first.
    QImage m_image;
    QPainter m_painter;
};

void DrawLines(Sheet& sheet, const QRectF& area, const std::vector<SpecificationLine>& lines)
{
    constexpr qreal LabelWidth = 264;
    QRectF row = area;
    // Rows share the height but never exceed 88 pixels. On the card's 960 pixels, 12 rows get 80
    // each and 10 rows stop at 88. Counting at least one row avoids a division by zero.
    row.setHeight(std::min(88.0, area.height() / static_cast<qreal>(std::max<std::size_t>(lines.size(), 1))));
    for (const SpecificationLine& line : lines) {
        sheet.Fill({row.topLeft(), QSizeF(row.width(), 2)}, Rule);
        // Ends 16 pixels short of the value column, so that a long label does not touch the value.
        sheet.DrawText({row.topLeft(), QSizeF(LabelWidth - 16, row.height())}, line.label, Remark);
        sheet.DrawText(row.adjusted(LabelWidth, 0, 0, 0), line.text, Value);
        row.translate(0, row.height());
    }
}

QImage DrawSpecification(const QImage& car, const Specification& card)
{
    constexpr qreal PictureWidth = 960;
    constexpr qreal Left = PictureWidth + Margin;
    // Comes to 2048 - 1056 - 96 = 896 pixels, of which the rows leave 632 for their values.
    constexpr qreal Width = CardSize.width() - Left - Margin;

    Sheet sheet(CardSize);
    sheet.DrawCar({0, 0, PictureWidth, CardSize.height()}, car);
    sheet.DrawText({Left, 80, Width, 40}, u"HELVARD"_s, Brand);
    sheet.DrawText({Left, 136, Width, 96}, card.designName, Title);
    sheet.DrawText({Left, 240, Width, 56}, card.productName, Subtitle);
    sheet.DrawText({Left, 296, Width, 100}, card.productDescription, Remark);
    DrawLines(sheet, {Left, 424, Width, CardSize.height() - 424 - 64}, card.lines);
    return sheet.Finish();
}

} // namespace

QImage GenerateSpecificationImage(const QImage& car)
{
    return DrawSpecification(car, Specification::Of(Data::DataStore::Instance()));
}

QImage GenerateSpecificationImage(const QImage& car, const Data::Design& design)
{
    return DrawSpecification(car, Specification::Of(Data::DataStore::Instance(), design));
}

QImage GenerateHDImage(const QImage& car)
{
    constexpr qreal BrandWidth = 240;
    const Data::DesignPtr design = Data::DataStore::Instance().CurrentDesign();
    // Starts 52 pixels below the square picture and is shared by both texts: the name gives up the
    // last 240 pixels, where the brand stands flush right.
    const QRectF caption(Margin, HdSize.width() + 52, HdSize.width() - 2 * Margin, 96);

    Sheet sheet(HdSize);
    sheet.DrawCar({0, 0, HdSize.width(), HdSize.width()}, car);
    // Without a current design, the name is left blank and the picture is still made.
    sheet.DrawText(caption.adjusted(0, 0, -BrandWidth, 0),
                   design ? DisplayName(*design, Data::DataStore::Instance().SelectedProduct().get()) : QString(),
                   Title);
    sheet.DrawText(caption, u"HELVARD"_s, Brand, Qt::AlignRight);
    return sheet.Finish();
}

} // namespace Helvard::ShareImageGenerator
