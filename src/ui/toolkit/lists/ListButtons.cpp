/*
 * Turns the data item of a list entry into an object name and a translation key for its label.
 * Each `Initialize` first hands its arguments to the base class, then reads the data back by type
 * and derives both from it. The metadata entry differs: it translates a key that was set
 * separately.
 */
#include "ui/toolkit/lists/ListButtons.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Role.h"
#include "data/reference/Country.h"
#include "data/reference/RegionGroup.h"

namespace Helvard::UI {

void CountryButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    // This has to come first: `data` is moved away here, and `DataAs` reads it back from the
    // button. The result is null for another type, hence the checks below.
    ToggleGroupButton::Initialize(std::move(data), std::move(action), toggleGroup);
    const auto* country = DataAs<Data::Country>();
    if (country)
        setObjectName(country->name + u" Button"_s);
    SetTextKey(country ? u"country-"_s + country->alpha3 : QString());
}

void LanguageButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    ToggleGroupButton::Initialize(std::move(data), std::move(action), toggleGroup);
    const auto* code = DataAs<QString>();
    // The code "de" gives the key "lang-de" and the object name "lang-de Button".
    const QString key = u"lang-"_s + (code ? *code : QString());
    setObjectName(key + u" Button"_s);
    SetTextKey(key);
}

void RegionButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    ToggleGroupButton::Initialize(std::move(data), std::move(action), toggleGroup);
    const auto* regionGroup = DataAs<Data::RegionGroup>();
    if (regionGroup)
        setObjectName(regionGroup->name + u" button"_s);
    // The name serves as the key without a prefix, unlike for countries and languages.
    SetTextKey(regionGroup ? regionGroup->name : QString());
    // Hidden on every initialization, so a button that is given new data does not keep an earlier
    // mark.
    if (m_selectionMarker)
        m_selectionMarker->setVisible(false);
}

void RoleButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    ToggleGroupButton::Initialize(std::move(data), std::move(action), toggleGroup);
    const auto* role = DataAs<Data::Role>();
    if (role)
        setObjectName(role->name + u" button"_s);
    SetTextKey(role ? role->name : QString());
}

void MetaDataButton::ChangeTranslation()
{
    // Without a key the present label is left as it is.
    if (!m_translationKey.isEmpty())
        SetButtonText(Translate(m_translationKey));
}

} // namespace Helvard::UI
