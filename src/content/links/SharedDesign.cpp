#include "content/links/SharedDesign.h"

#include "app/persistence/UserPreferences.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Helvard::Content {

Data::DesignPtr ReadSharedDesign(const QByteArray& json)
{
    Data::DesignPtr design;
    try {
        design = Data::Design::FromJson(json);
    } catch (const Failure&) {
        return nullptr;
    }
    design->isCustomDesign = true;
    // They name files on the sender's device, and maybe other designs' files on this one.
    design->imagePathPairs.clear();
    if (design->HasComponent(u"GLASS_C_PH"_s))
        design->extraFeatures.append(u"FULL-SCENIC-CAR"_s);
    return design;
}

std::optional<QString> SwitchToCountry(const QString& alpha3)
{
    Data::DataStore& store = Data::DataStore::Instance();
    const auto country = std::ranges::find(store.Countries(), alpha3, &Data::Country::alpha3);
    if (country == store.Countries().end())
        return std::nullopt;
    store.UserSettings().country = *country;
    Controllers::UserPreferences::SaveUserSettings(store.UserSettings());
    return country->name;
}

} // namespace Helvard::Content
