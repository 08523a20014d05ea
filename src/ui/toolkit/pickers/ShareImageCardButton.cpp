/*
 * Fills a share card in one go and announces its selection; a single `contentChanged` covers the
 * picture, the specification flag and the crop ratio.
 */
#include "ui/toolkit/pickers/ShareImageCardButton.h"

#include "data/constants/CarShapes.h"

namespace Helvard::UI {

void ShareImageCardButton::Initialize(Data::ScreenshotType imageType, const QImage& image, bool specificationButton,
                                      bool legacy, const QString& carShape)
{
    if (legacy)
        Log::Info(u"Turning on legacy masking for "_s + objectName());
    // Written in both cases, so a card filled again for a newer design drops the ratio of an old
    // one.
    m_legacyAspectRatio = legacy ? DataConstants::GetLegacyScreenshotAspectRatio(carShape) : 0;
    m_isSpecificationButton = specificationButton;
    m_image = image;
    m_imageType = imageType;
    emit contentChanged();
}

void ShareImageCardButton::SetIsSelected(bool selected)
{
    m_isSelected = selected;
    emit OnStateChanged(selected);
}

} // namespace Helvard::UI
