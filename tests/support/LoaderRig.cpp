/*
 * Supplies a small published range of products and a rig that runs the app's loader against it
 * without screens. Publishing fills the back end with reference lists, texts, rules, product
 * lists, product documents and their models. The rig can store a user who has finished onboarding,
 * and then enters the splash state, which sets the loader going. Virtual time is stepped until the
 * loader and the downloads are at rest.
 */
#include "support/LoaderRig.h"

#include "app/states/State.h"
#include "data/catalogue/Product.h"
#include "platform/io/Files.h"

namespace Helvard::Testing {
namespace {

class ScreenlessState final : public States::State {
public:
    using State::State;

    void OnStateEnter() override {}
    void OnStateExit() override {}
    void OnStateEnable() override
    {
        // A state is made from its type alone and holds no link to the rig, so it reaches the
        // loader through the singleton. The rig's own loader must exist by then.
        if (Type() == StateType::Splash)
            Controllers::SplashController::Instance().Initialize();
    }
};

} // namespace

QByteArray TinyProduct(const QString& id, const QString& lastUpdated)
{
    // Both placeholders are filled in one call, and the id goes in twice: product "a" names the
    // model models/a/car.glb.
    return uR"({"id": "%1", "lastUpdated": "%2", "productFamily": "low-rise", "productRelease": "R1",
        "releases": [{"id": "R1"}], "productReleases": [{"id": "R1"}],
        "models": [{"id": "car", "file": {"url": "models/%1/car.glb"}}],
        "designs": [{"id": "calm", "sapId": "P100", "carShape": "WIDE",
                     "components": [{"component": "WALLB", "componentType": "TYP_CAR_WALL_B", "finish": "OAK"}]}]})"_s
        .arg(id, lastUpdated)
        .toUtf8();
}

QByteArray ProductList(const QStringList& ids)
{
    Data::ProductHeaders list;
    for (const QString& id : ids)
        list.products.push_back({.id = id, .url = u"/%1.json"_s.arg(id)});
    return Json::Write(list);
}

QByteArray Greeting(const QString& text, const QString& lastUpdated)
{
    // The placeholders follow the order of the document, so the arguments are passed in the
    // reverse order of the parameters.
    return uR"({"lastUpdated": "%1", "translation": [{"key": "greeting", "value": "%2"}]})"_s.arg(lastUpdated, text)
        .toUtf8();
}

void PublishTinyRange(TestBackend& backend)
{
    backend.Put(u"version.txt"_s, "1.0");
    // As the app has them built in, which an empty list would not replace.
    for (const char* list :
         {"building-types", "vessel-types", "domaininfo", "component-translations", "marine-countries"}) {
        const QString name = QString::fromLatin1(list) + u".json"_s;
        backend.Put(u"reference/"_s + name, Files::Read(AppFolders::Packaged() + u'/' + name).value());
    }
    backend.Put(u"reference/product-families.json"_s, R"([{"id": "low-rise"}])");
    backend.Put(u"reference/roles.json"_s, R"([{"id": "architect"}, {"id": "served"}])");
    backend.Put(u"reference/marine-roles.json"_s, R"([{"id": "shipyard"}])");
    backend.Put(u"translations/en.json"_s, Greeting(u"Hello"_s, u"1"_s));
    backend.Put(u"translations/de.json"_s, Greeting(u"Hallo"_s, u"1"_s));
    // The rules that a rules file cannot be without, which ask nothing of the tiny products.
    backend.Put(u"rules/rules_R1.json"_s, R"({"laminateLists": null, "wallPanels": [], "signalizationPositions": [],
        "handrails": [], "bufferRails": [], "accessoriesEdit": null, "signalizationCopDisplays": [],
        "buttonOptions": []})");

    backend.Put(u"lists/Finland.json"_s, ProductList({u"a"_s, u"b"_s}));
    backend.Put(u"lists/Germany.json"_s, ProductList({u"b"_s, u"c"_s}));
    backend.Put(u"lists/France.json"_s, ProductList({u"a"_s}));
    backend.Put(u"lists/marine.json"_s, ProductList({u"c"_s}));
    for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) {
        backend.Put(u"products/%1.json"_s.arg(id), TinyProduct(id));
        // The path matches the one in the product document, and the bytes differ by product:
        // models/a/car.glb holds "car a".
        backend.PutContent({{u"models/%1/car.glb"_s.arg(id), "car " + id.toUtf8()}});
    }
}

// The other members are built by their initializers in the order of their declaration. The
// preferences and the content store take their paths from `folders`, which therefore has to stay
// declared ahead of them.
LoaderRig::LoaderRig(const QByteArray& settingsJson, const QString& dataFolder)
    : settings(settingsJson), folders(dataFolder)
{
}

void LoaderRig::Onboard(const QString& language)
{
    // This is a reference into the store, so the choices hold for this rig at once, besides being
    // saved.
    Data::UserSettings& user = store.UserSettings();
    user.role = Data::Role{.id = u"architect"_s};
    user.country = Data::Country{.name = u"Finland"_s, .alpha3 = u"FIN"_s};
    user.languageCode = language;
    user.legalAccepted = true;
    Controllers::SaveController::SaveUserSettings(user);
}

void LoaderRig::Launch()
{
    using enum StateType;
    auto root = std::make_unique<ScreenlessState>(Root);
    for (const StateType type : {Splash, Home, Design, OnboardingMarineMode, OnboardingLegal})
        root->Add<ScreenlessState>(type);
    app.CreateStateManager(std::move(root), Splash);
}

bool LoaderRig::FinishLoading()
{
    return time.StepUntil([this] { return !loader.IsLoading(); });
}

bool LoaderRig::Start()
{
    Launch();
    // A run that does not finish gives false without a wait for the downloads. If no check of the
    // downloads was started, the cache may not become current, so that counts as idle too.
    return FinishLoading() &&
           time.StepUntil([this] { return downloads.CacheUpToDate() || !downloads.CheckWasStarted(); });
}

QStringList LoaderRig::ProductIds() const
{
    QStringList ids;
    for (const Data::ProductPtr& product : store.Products())
        ids.append(product->id);
    return ids;
}

} // namespace Helvard::Testing
