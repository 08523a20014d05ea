/*
 * Fills the card as the base class does, then shows it again with the Indian texts and picture if
 * an override carries the theme's id.
 */
#include "ui/screens/products/ThemeContainerIndia.h"

#include "platform/ui/Screen.h"

namespace Helvard::UI::ProductSelection {

void ThemeContainerIndia::SetTheme(const Data::Theme& theme)
{
    ThemeContainer::SetTheme(theme);
    const auto found = std::ranges::find(m_indiaOverrides, theme.id, &IndiaThemeOverride::id);
    if (found == m_indiaOverrides.end())
        return;
    const IndiaThemeOverride& india = **found;
    const QString& image = MobileDeviceType::IsTablet() ? india.tabletImage : india.mobileImage;
    // An override without a picture for this kind of device keeps the theme's own.
    Show(india.name, india.subtitle, india.description, image.isEmpty() ? ThemeImage() : image);
}

} // namespace Helvard::UI::ProductSelection
