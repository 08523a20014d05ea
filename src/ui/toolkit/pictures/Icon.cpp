/*
 * Redraws itself when its name, colour or tinting changes, and leaves the drawing to
 * `LineArt::Render`.
 */
#include "ui/toolkit/pictures/Icon.h"

#include "platform/core/Guard.h"
#include "ui/toolkit/pictures/LineArt.h"

namespace Helvard::UI {

Icon::Icon(QQuickItem* parent) : BitmapItem(parent)
{
    Connect(this, &Icon::changed, this, &Icon::Redraw);
    Connect(this, &Icon::colorChanged, this, &Icon::Redraw);
}

void Icon::SetName(const QString& name)
{
    // `std::exchange` stores the new name and returns the old one, so setting the same name again
    // costs no redraw.
    if (std::exchange(m_name, name) != name)
        emit changed();
}

QImage Icon::Draw(QSize pixels) const
{
    return m_name.isEmpty() ? QImage() : LineArt::Render(m_name, pixels, m_tinted ? m_color : QColor());
}

} // namespace Helvard::UI
