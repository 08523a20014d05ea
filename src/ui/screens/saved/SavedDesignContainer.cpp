/*
 * Turns a saved design into the texts, picture and aspect ratio that a card shows. Initialize
 * fills the members, emits contentChanged once for the lot, and keeps the design with its press
 * action. OnPress later hands that design to the action.
 */
#include "ui/screens/saved/SavedDesignContainer.h"

#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "data/catalogue/Product.h"
#include "data/constants/CarShapes.h"
#include "data/design/Design.h"
#include "data/reference/UserSettings.h"
#include "data/store/DataStore.h"

namespace Helvard::UI {
namespace {

// The name of the catalogue product comes first. A design whose product is missing or nameless
// falls back on its own translation key, and then on a fixed key.
QString ProductName(const Data::Design& design)
{
    const Data::ProductPtr product = Data::DataStore::Instance().FindProduct(design.Product());
    const QString& key = product && !product->name.isEmpty() ? product->name : design.translationKey;
    return Translate(key.isEmpty() ? u"UNKNOWN PRODUCT"_s : key);
}

QImage PreviewOf(Data::Design& design)
{
    constexpr auto Preview = Data::ScreenshotType::Preview;
    if (!design.HasScreenshot(Preview))
        Controllers::SaveController::Instance().LoadDesignPreviewImage(design);
    // Asked again, as loading can leave the design without a preview; the card then gets a null
    // image.
    if (design.HasScreenshot(Preview))
        return design.CachedScreenshots().at(Preview);
    Log::Error(u"Failed to fetch preview image for "_s + design.ToString());
    return {};
}

} // namespace

void SavedDesignContainer::Initialize(Data::DesignPtr design, PressAction pressAction)
{
    const bool masked = design->IsLegacy() || Data::DataStore::Instance().UserSettings().marineMode;
    m_nameText = design->name;
    m_productText = ProductName(*design);
    m_locationText = design->project;
    m_countryText = masked || design->country.isEmpty() ? QString() : Translate(u"country-"_s + design->country);
    m_legacyAspectRatio = masked ? DataConstants::GetLegacyScreenshotAspectRatio(design->carShape) : 0;
    m_image = PreviewOf(*design);
    setObjectName(design->name + u" button"_s);
    m_pressAction = std::move(pressAction);
    // Moved last, since the lines above still read the design through the parameter.
    m_localDesign = std::move(design);
    emit contentChanged();
}

void SavedDesignContainer::OnPress() const
{
    if (m_pressAction)
        m_pressAction(*m_localDesign);
}

} // namespace Helvard::UI
