/*
 * Prepares what a link needs from the data store: it reads a shared design, finds a country in the
 * user's market, and records that country in the saved settings.
 */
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
    // Declared outside the `try` so that only parsing is guarded; a `Failure` from the steps after
    // it would reach the caller.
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

std::optional<Data::Country> CountryOfUsersMarket(const QString& alpha3)
{
    const Data::DataStore& store = Data::DataStore::Instance();
    if (store.UserSettings().marineMode) {
        const Data::Country marine = Data::Country::Marine();
        return alpha3.compare(marine.alpha3, Qt::CaseInsensitive) == 0 ? std::optional(marine) : std::nullopt;
    }
    // The comparison is exact here, so callers with a code in mixed case must convert it first.
    const auto country = std::ranges::find(store.Countries(), alpha3, &Data::Country::alpha3);
    return country == store.Countries().end() ? std::nullopt : std::optional(*country);
}

void MakeUsersCountry(const Data::Country& country)
{
    // A reference into the store, so the assignment below takes effect at once and the save writes
    // the same object.
    Data::UserSettings& settings = Data::DataStore::Instance().UserSettings();
    // The marine market has its one country already.
    if (!settings.marineMode)
        settings.country = country;
    Controllers::UserPreferences::SaveUserSettings(settings);
}

} // namespace Helvard::Content
