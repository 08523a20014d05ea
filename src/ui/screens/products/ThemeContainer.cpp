/*
 * Fills a theme card and its design buttons, and reports presses by signal. SetTheme has to run
 * before PopulateDesigns, which picks designs by the stored theme's id.
 */
#include "ui/screens/products/ThemeContainer.h"

#include "app/localization/LocalizationController.h"
#include "data/design/Design.h"
#include "platform/ui/Items.h"
#include "ui/screens/products/SelectionButtons.h"

namespace Helvard::UI::ProductSelection {

void ThemeContainer::SetTheme(const Data::Theme& theme)
{
    m_theme = theme;
    setObjectName(theme.name + u" container"_s);

    QString image = theme.image.url;
    const auto change = std::ranges::find(m_themeOverrides, theme.id, &ThemeImageOverride::themeId);
    // An override applies only where the catalogue gives an image. The colour is set before Show,
    // whose themeChanged signal covers it too.
    if (!image.isEmpty() && change != m_themeOverrides.end()) {
        image = (*change)->overrideSprite;
        m_fontColor = (*change)->fontColor;
    }
    const auto textOf = [](const QString& key) { return key.isEmpty() ? key : Translate(key); };
    Show(textOf(theme.name), {}, textOf(theme.description), image);
}

bool ThemeContainer::PopulateDesigns(const Data::Table<Data::DesignPtr>& designs, PlainToggleGroup* group)
{
    bool any = false;
    for (const Data::DesignPtr& design : designs.Values()) {
        // Custom designs are left out even when they carry this theme.
        if (design->isCustomDesign || design->theme != m_theme.id)
            continue;
        Instantiate<DesignButton>(m_buttonTemplate, m_designLayout)
            ->Initialize(
                design, [this, design](const std::any&) { emit OnDesignPressed(design); }, group);
        any = true;
    }
    if (!any)
        Log::Warning(u"Theme %1 was defined but contained no designs. Removing container."_s.arg(m_theme.name));
    return any;
}

void ThemeContainer::OnPress()
{
    // The state flips before the signals, so listeners read the new value. The scroll request goes
    // out on closing as well as on opening.
    m_open = !m_open;
    emit openChanged();
    emit OnContainerPressed(m_scrollTarget);
}

void ThemeContainer::Show(const QString& title, const QString& subTitle, const QString& description,
                          const QString& image)
{
    m_titleText = title;
    m_subTitle = subTitle;
    m_descriptionText = description;
    m_themeImage = image;
    // One signal after all four fields, so no listener sees a mix of old and new.
    emit themeChanged();
}

} // namespace Helvard::UI::ProductSelection
