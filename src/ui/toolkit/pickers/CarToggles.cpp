/*
 * Fills a toggle from a car shape or a car type: it keeps a copy of the record, translates its
 * label and passes two drawings to the first image transition.
 */
#include "ui/toolkit/pickers/CarToggles.h"

#include "platform/core/Failure.h"
#include "ui/toolkit/pictures/LineArt.h"

namespace Helvard::UI {

namespace {

ImageChangeTransition& DrawingsOf(ZelvorToggle& toggle)
{
    // `value(0)` gives null for an empty list instead of reading past its end, so `Require` has
    // something to check.
    return Require(toggle.ImageTransitions().value(0), "image transition");
}

} // namespace

void CarShapeToggle::Initialize(const Data::Carshape& shape, const QString& onSprite, const QString& offSprite,
                                bool useNativeSize)
{
    m_shape = shape;
    // The key is built from the id in lower case: an id of `XL` gives `ui-layout-size-xl`.
    SetLabelKey(u"ui-layout-size-"_s + shape.id.toLower());
    setObjectName(Label() + u" toggle"_s);
    DrawingsOf(*this).SetSprites(onSprite, offSprite);
    if (useNativeSize) {
        // Halved as `QSizeF`, which keeps fractions: 25 by 40 becomes 12.5 by 20.
        const QSizeF size = QSizeF(LineArt::NativeSize(onSprite)) / 2;
        DrawingsOf(*this).SetSize(size.width(), size.height());
    }
}

void CarTypeToggle::Initialize(const Data::CarType& type, const QString& onSprite, const QString& offSprite)
{
    m_type = type;
    SetLabelKey(type.stringid);
    setObjectName(Label() + u" toggle"_s);
    DrawingsOf(*this).SetSprites(onSprite, offSprite);
}

} // namespace Helvard::UI
