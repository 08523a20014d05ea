/*
 * Adjusts widgets to their text, to fixed limits or to the screen. The clamp and the scaler act in
 * their start hook on the size they have then, while the header and the tablet resizer decide
 * again at each show. The tablet resizer therefore depends on the size stored at creation.
 */
#include "ui/toolkit/layout/SizeAids.h"

#include "platform/core/Failure.h"
#include "platform/ui/Screen.h"
#include "ui/toolkit/layout/SizeText.h"

#include <algorithm>

namespace Helvard::UI {

namespace {

qreal Within(qreal length, QVector2D limits)
{
    // The lower limit is applied last, so it wins if the limits are crossed: (100, 50) gives 100
    // for every length.
    return std::max<qreal>(limits.x(), std::min<qreal>(length, limits.y()));
}

} // namespace

void HeaderRealigner::OnShow()
{
    const QString text = Require(m_text, "label").property("text").toString();
    // The limit grows with the canvas scale. At 30 characters and a scale of 1, a text of 30 stays
    // in the default label and one of 31 moves to the alternative.
    const bool tooLong = m_maxCharacters * m_canvasScale < static_cast<qreal>(text.size());
    Require(m_altText, "alternative label").setVisible(tooLong);
    m_text->setVisible(!tooLong);
    if (tooLong) {
        Log::Warning(u"UI text was too long for default, using alternative alignment for "_s + text);
        m_altText->setProperty("text", text);
    }
}

void RectTransformClamp::OnStart()
{
    if (m_clampWidth)
        setWidth(Within(width(), m_widthConstraints));
    if (m_clampHeight)
        setHeight(Within(height(), m_heightConstraints));
}

void RectTransformScaler::OnStart()
{
    const QSizeF screen = Screen::Size();
    const QSizeF reference = m_referenceResolution;
    // An empty reference, which is the default, ends here and so never reaches the divisions
    // below. One matching side is enough to keep the size.
    if (reference.isEmpty() || screen.width() == reference.width() || screen.height() == reference.height()) {
        Log::Info(u"Not scaling grid %1 because reference resolution matches current"_s.arg(objectName()));
        return;
    }

    // The smaller ratio keeps the proportions and stays within both axes: a reference of 400 x 800
    // on a screen of 600 x 1600 gives 1.5, not 2.
    const qreal factor = std::min(screen.height() / reference.height(), screen.width() / reference.width());
    Log::Info(u"Resolution %1 differs from reference %2. Scaling %3 rect with diff of %4"_s.arg(
        SizeText(screen), SizeText(reference), objectName(), QString::number(factor)));
    setSize(size() * factor);
}

void TabletElementResizer::OnShow()
{
    const QSizeF screen = Screen::Size();
    // Cross-multiplying compares the shapes without a division. For 3:4, a screen of 768 x 1024
    // gives 3072 on both sides and passes; turned to 1024 x 768 it does not.
    if (screen.width() * m_activationRatio.height() != screen.height() * m_activationRatio.width())
        return;
    // Starts from the size at creation, since scaling the current one would compound with every
    // show.
    setSize(m_originalSize * m_canvasScale);
    Log::Info(u"My original size: %1My scaled size: %2"_s.arg(SizeText(m_originalSize), SizeText(size())));
    Log::Info(u"New size "_s + SizeText(size()));
    Log::Info(u"Changing %1 size for tablets"_s.arg(objectName()));
}

} // namespace Helvard::UI
