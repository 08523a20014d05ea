/*
 * Shows a sprite as a bitmap and loads one with a path only when the item comes near the window.
 * `SetSource` clears the picture and starts the watcher, whose action loads the sprite and passes
 * it to `Show`; an image at hand goes to `Show` directly. `Draw` tells three states apart: nothing
 * before loading, a placeholder when loading gave no image, and otherwise the image, fitted or
 * cropped.
 */
#include "ui/toolkit/pictures/Picture.h"

#include "platform/core/Guard.h"
#include "scene/assets/AssetManager.h"
#include "ui/toolkit/pictures/LineArt.h"

#include <QPainter>

namespace Helvard::UI {

namespace {

void DrawCentred(QImage& canvas, const QImage& image)
{
    QPainter(&canvas).drawImage((canvas.width() - image.width()) / 2, (canvas.height() - image.height()) / 2, image);
}

/// The largest middle part of the image that has the shape of `frame`.
QImage Cropped(const QImage& image, QSize frame)
{
    // For a 400 by 300 image and a square frame this keeps 300 by 300, starting at x 50.
    // `expandedTo` leaves at least one pixel each way where rounding would give none.
    const QSize kept = frame.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.copy((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2, kept.width(),
                      kept.height());
}

QImage Rounded(const QImage& image, qreal radius)
{
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace

Picture::Picture(QQuickItem* parent) : BitmapItem(parent)
{
    Connect(this, &Picture::lookChanged, this, &Picture::Redraw);
    if (const auto* assets = Assets::AssetManager::Find()) {
        // A thumbnail that was still to come shows the placeholder until then.
        Connect(assets, &Assets::AssetManager::TextureArrived, this, [this](const QString& path) {
            // Before the first load there is nothing to replace, as the watcher's action will
            // fetch the sprite itself.
            if (m_loaded && !m_source.IsCustom() && path == m_source.Path())
                Show(m_source.Load(), true);
        });
    }
}

void Picture::SetSource(const Sprite& source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (source.Path().isEmpty()) {
        Show(source.Load(), true);
    } else {
        // Drops the old image at once, so it is not seen under the new source while loading is put
        // off.
        Show({}, false);
        m_watcher.Watch();
    }
    emit sourceChanged();
}

qreal Picture::AspectRatio() const
{
    return m_image.isNull() ? 1 : static_cast<qreal>(m_image.width()) / m_image.height();
}

void Picture::Show(QImage image, bool loaded)
{
    m_image = std::move(image);
    m_loaded = loaded;
    Redraw();
    emit imageChanged();
}

QImage Picture::Draw(QSize pixels) const
{
    if (!m_loaded)
        return {};

    // Pixels per item unit, which converts the placeholder's 32 and the radius below.
    const qreal density = pixels.width() / width();
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(m_background);
    if (m_image.isNull()) {
        // At density 2 in 200 by 120 pixels this is the least of 64, 66 and 40, plus 1, so 41. The
        // 1 keeps the side above zero in tiny items.
        const int side = std::min({qRound(32 * density), pixels.width() / 3, pixels.height() / 3}) + 1;
        DrawCentred(canvas, LineArt::Render(u"image"_s, {side, side}, m_placeholderColor));
    } else if (m_fit) {
        DrawCentred(canvas, m_image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        DrawCentred(canvas, Cropped(m_image, pixels).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return m_radius > 0 ? Rounded(canvas, m_radius * density) : canvas;
}

} // namespace Helvard::UI
