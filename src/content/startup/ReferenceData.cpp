/*
 * Keeps the saved copies of the reference lists fresh and fills the data store from them. One
 * table ties each request to the file and type of its list, and both the refresh and the test for
 * saved copies go by it. The refresh writes files only; the store changes when the two reading
 * functions run, so they have to come after it for new answers to count. An answer that arrives
 * later takes effect at the next read.
 */
#include "content/startup/ReferenceData.h"

#include "app/persistence/SaveController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/BackendStatus.h"
#include "data/store/DataStore.h"
#include "network/api/ReferenceDataRequests.h"
#include "platform/core/Json.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Helvard::Content {
namespace {

using Controllers::SaveController;
using namespace Networking;

using FileType = SaveController::FileType;

// Ties a request to the file that its answer may replace. `type` tells `Save` how to count the
// entries.
struct ListUpdate {
    std::shared_ptr<ApiRequest> request;
    QString path;
    FileType type;
    /// For the log.
    QString name;
};

// Each call makes new requests but sends none, so the table also serves `ReferenceDataSaved`,
// which needs only the paths. A row added here is refreshed with the others and, until its file
// exists, makes `ReferenceDataSaved` false, so that the start-up waits for the back end without a
// bound.
std::vector<ListUpdate> ListUpdates()
{
    using std::make_shared;
    return {
        {make_shared<ProductFamiliesApiRequest>(), SaveController::LocalProductFamiliesPath(),
         FileType::ProductFamilies, u"product families"_s},
        {make_shared<BuildingTypesApiRequest>(false), SaveController::LocalBuildingTypesPath(), FileType::BuildingTypes,
         u"building types"_s},
        {make_shared<BuildingTypesApiRequest>(true), SaveController::LocalVesselTypesPath(), FileType::VesselTypes,
         u"vessel types"_s},
        {make_shared<RolesApiRequest>(false), SaveController::LocalRolesPath(), FileType::Roles, u"roles"_s},
        {make_shared<RolesApiRequest>(true), SaveController::LocalMarineRolesPath(), FileType::MarineRoles,
         u"marine roles"_s},
        {make_shared<DomainApiRequest>(), SaveController::LocalDomainPath(), FileType::DomainInfo, u"domain"_s},
        {make_shared<ComponentTranslationKeyApiRequest>(), SaveController::LocalComponentTranslationPath(),
         FileType::ComponentTranslationKeys, u"component translation key"_s},
        {make_shared<MarineCountriesApiRequest>(), SaveController::LocalMarineCountriesPath(),
         FileType::MarineCountries, u"marine countries"_s},
    };
}

// With neither flag set it logs nothing, so it can be called for each request, failed or not.
void LogFailure(const ApiRequest& request)
{
    if (request.Response().isHttpError)
        Log::Error(u"HTTP error %1 in "_s.arg(request.Response().code) + request.Uri());
    else if (request.Response().isNetworkError)
        Log::Error(u"Network error in "_s + request.Uri());
}

// Only an answer that passes every test is written. With 12 roles on the device, an answer of `[]`
// has length 0 and the 12 stay; with no entries on the device it goes on to the last test, which
// spares the write when the file already holds the same bytes.
void Save(const ListUpdate& update)
{
    const QByteArray& answer = update.request->Response().body;
    // Has no value when the answer is not a list of entries, so that case must be ruled out before
    // `*length` is read.
    const std::optional<std::size_t> length = SaveController::EntryCount(update.type, answer);
    if (answer.isEmpty())
        Log::Error(u"API returned empty %1 json"_s.arg(update.name));
    else if (!length)
        Log::Error(u"API returned %1 json that is not a list of entries"_s.arg(update.name));
    else if (*length == 0 && SaveController::HasEntries(update.type))
        Log::Error(u"API returned no %1, the list on the device is kept"_s.arg(update.name));
    else if (SaveController::LoadGenericTextFile(update.path) != answer)
        SaveController::SaveGenericJson(answer, update.path);
}

// A list that cannot be loaded becomes an empty one, so the store is overwritten and does not keep
// the list of an earlier read.
template <typename List>
List OrEmpty(std::optional<List> list)
{
    return std::move(list).value_or(List{});
}

} // namespace

Routine LoadMiscellaneousData(BackendStatus& backend)
{
    Log::Info(u"Loading misc data"_s);
    const std::vector<ListUpdate> updates = ListUpdates();
    // All requests go out before the wait begins, so it lasts as long as the slowest one: with
    // answers after 1, 2 and 3 seconds it takes 3, not 6.
    for (const ListUpdate& update : updates)
        update.request->SendApiRequest();
    const double startedAt = FrameLoop::Instance().RealTime();
    co_await Until([&] { return std::ranges::all_of(updates, &ApiRequest::IsDone, &ListUpdate::request); });
    // The wait is reported before `IsReachable` is asked below, since it can change the answer.
    backend.UpdateBackendReachability(startedAt);

    for (const ListUpdate& update : updates)
        LogFailure(*update.request);
    // Once the back end counts as unreachable, no answer is saved, and one message stands for all
    // the lists.
    if (backend.IsReachable()) {
        for (const ListUpdate& update : updates) {
            if (update.request->Success())
                Save(update);
        }
    } else {
        BackendStatus::ScheduleErrorToast(u"Miscellaneous data could not be fetched"_s);
    }

    // After the saving, so that a content host that keeps its catalogue waiting holds back no answer of the back end.
    Log::Info(u"Starting products json download"_s);
    co_await Controllers::AssetDownloadManager::DownloadAsset(SaveController::ContentKeyPrefix +
                                                              SaveController::ProductHeadersFile);
}

bool ReferenceDataSaved()
{
    return std::ranges::all_of(ListUpdates(), [](const ListUpdate& update) { return QFileInfo(update.path).isFile(); });
}

void ReadReferenceListsAndSettings()
{
    Data::DataStore& store = Data::DataStore::Instance();
    // The regions are found and then grouped only after the countries are set; placed ahead of
    // that, both steps would work on the earlier list.
    store.SetCountries(OrEmpty(SaveController::LoadCountries()));
    store.FindRegions();
    store.GroupRegions();
    store.SetMarineCountries(OrEmpty(SaveController::LoadMarineCountries()));
    store.SetRoles(OrEmpty(SaveController::LoadRoles()));
    store.SetMarineRoles(OrEmpty(SaveController::LoadMarineRoles()));
    store.SetDomainInfos(OrEmpty(SaveController::LoadDomainInfo()));
    store.SetUserSettings(SaveController::LoadUserSettings());
    store.SetComponentTranslationKeys(OrEmpty(SaveController::LoadComponentTranslationKeys()));
}

// The start-up calls this later than `ReadReferenceListsAndSettings`, after the saved country's
// products are loaded.
void ReadBuildingTypes()
{
    Data::DataStore& store = Data::DataStore::Instance();
    store.SetBuildingTypes(OrEmpty(SaveController::LoadBuildingTypes()));
    store.SetVesselTypes(OrEmpty(SaveController::LoadVesselTypes()));
}

} // namespace Helvard::Content
