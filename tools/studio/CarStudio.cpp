/*
 * Drives the app's scene frame by frame without a window. `Services` owns everything a rebuild
 * uses, while the static methods reach the same objects through `Instance()`, so a studio must
 * exist before they are called. The usual path is to load products and rules, `Open` a design,
 * `Build` it, then take pictures. Waiting means calling `Step`, which moves the studio's clock and
 * runs one frame at a time.
 */
#include "studio/CarStudio.h"

#include "app/AppController.h"
#include "app/persistence/SaveController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Stage.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Preferences.h"
#include "platform/packages/ContentStore.h"
#include "rules/RulesController.h"
#include "rules/service/RuleSet.h"
#include "scene/SceneManager.h"
#include "scene/assets/AssetManager.h"
#include "scene/camera/CameraController.h"
#include "scene/materials/ReflectionController.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Helvard::Studio {

using namespace Controllers;
using Data::DataStore;

namespace {

// Time moves only through `Advance`, so a frame has the same length however long the machine takes
// for it.
class SteppedClock final : public Clock {
public:
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

QByteArray ReadFile(const QFileInfo& file)
{
    const std::optional<QByteArray> bytes = Files::Read(file.filePath());
    return Require(bytes, qPrintable(file.filePath()));
}

} // namespace

// The order of the members matters. The loop takes the clock, and the folders and the content
// store take paths inside the temporary directory, so those come first. Destruction runs
// backwards, so the directory goes only after its users.
struct CarStudio::Services {
    explicit Services(const QString& contentFolder) : content(temporary.filePath(u"packages"_s), contentFolder) {}

    SteppedClock clock;
    FrameLoop loop{clock};
    Settings settings{"{}"};
    QTemporaryDir temporary;
    AppFolders folders{temporary.filePath(u"data"_s)};
    Preferences preferences{folders.Data()};
    HttpClient http;
    Graphics::Stage stage;
    Packages::ContentStore content;

    AppController app;
    ToastController toasts;
    OverlayController overlays;
    TransitionController transition;
    DataStore store;
    SaveController saves;
    RulesController rules;

    Assets::AssetManager assets;
    ReflectionController reflections;
    CameraController camera;
    SceneManager scene;
};

CarStudio::CarStudio(const QString& contentFolder) : m_services(std::make_unique<Services>(contentFolder)) {}

// Has to be here, where `Services` is a complete type that the pointer can delete.
CarStudio::~CarStudio() = default;

void CarStudio::LoadCatalogue(const QString& catalogueFolder, const QString& onlyProduct)
{
    const QString rulesPrefix = u"rules_"_s;
    // All rules are read, even for a single product. The release is what follows the prefix,
    // without the last suffix: "rules_1.2.json" gives "1.2".
    for (const QFileInfo& file : QDir(catalogueFolder + u"/rules"_s).entryInfoList({rulesPrefix + u"*.json"_s}))
        AddRules(ReadFile(file), file.completeBaseName().mid(rulesPrefix.size()));

    // An id without a file matches nothing and raises nothing here; `Open` is what throws for it.
    const QString pattern = (onlyProduct.isEmpty() ? u"*"_s : onlyProduct) + u".json"_s;
    for (const QFileInfo& file : QDir(catalogueFolder + u"/products"_s).entryInfoList({pattern}))
        AddProduct(ReadFile(file));
}

void CarStudio::AddRules(const QByteArray& json, const QString& release)
{
    RulesController::Instance().AddRuleSet(Data::RuleSet(json, release));
}

Data::ProductPtr CarStudio::AddProduct(const QByteArray& json)
{
    Data::ProductPtr product = Data::Product::FromJson(json);
    product->PopulateDictionariesNow();
    // The store takes the whole list, so the new product is appended to a copy that then replaces
    // it.
    std::vector<Data::ProductPtr> products = DataStore::Instance().Products();
    products.push_back(product);
    DataStore::Instance().SetProducts(std::move(products));
    return product;
}

Data::DesignPtr CarStudio::Open(const QString& productId, const QString& designId)
{
    DataStore& store = DataStore::Instance();
    const Data::ProductPtr product = store.FindProduct(productId);
    if (!product)
        throw Failure(u"The studio has no product "_s + productId);
    store.SetSelectedProduct(product);
    // The blank design is made on request, and must exist before the search below. By then the
    // product is already selected, and stays so if the search fails.
    if (designId == Data::Design::EmptyDesignId)
        product->CreateEmptyDesign();

    const Data::DesignPtr source = product->FindDesign(designId);
    if (!source)
        throw Failure(u"Product %1 has no design %2"_s.arg(productId, designId));
    // Edits go to the copy, so the predesign can be opened again unchanged.
    store.SetCurrentDesign(source->CreateCopy());
    return store.CurrentDesign();
}

bool CarStudio::Build(bool fromScratch)
{
    bool built = false;
    // Connected before the update starts, so that an early signal is not missed. The lambda refers
    // to a local variable, and the listener ends with this call as well.
    QObject listener;
    Connect(&m_services->scene, &SceneManager::OnVisualizationUpdated, &listener, [&] { built = true; });
    m_services->scene.UpdateState(fromScratch);
    Settle();
    return built;
}

void CarStudio::Settle()
{
    // Measured in real time, not on the studio's clock, which moves with each step.
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (m_services->scene.UpdatingVisualization() || m_services->reflections.IsRendering()) {
        if (deadline.hasExpired())
            throw Failure(u"The car's models did not load"_s);
        // Gives loading some time. Without the pause the loop would spin through frames, and the
        // studio's clock would run far ahead.
        if (m_services->assets.AssetsPending() > 0)
            QThread::msleep(1);
        Step();
    }
}

void CarStudio::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // At a target rate of 60, each frame advances the clock by 1/60 s. Pending events are
        // handled before the frame, so it sees their results.
        m_services->clock.Advance(1.0 / m_services->loop.TargetFrameRate());
        QCoreApplication::processEvents();
        m_services->loop.Step();
    }
}

Graphics::Camera CarStudio::OrbitCamera(float yaw, float pitch, QSize size, float fieldOfView)
{
    constexpr float Margin = 1.04F;
    const Graphics::Bounds car = SceneManager::Instance().MeshBoundaries();
    const QQuaternion rotation = QQuaternion::fromEulerAngles(pitch, yaw, 0);
    // The picture's half height at distance 1, reduced by the margin: for 30 degrees, 0.268 / 1.04
    // = 0.258. The width follows from the aspect ratio.
    const float slopeY = std::tan(qDegreesToRadians(fieldOfView) / 2) / Margin;
    const float slopeX = slopeY * static_cast<float>(size.width()) / static_cast<float>(size.height());

    float distance = 0;
    for (const QVector3D corner : car.Corners()) {
        // The corner as the camera sees it, with z pointing away from it. A corner fits if |x| is
        // at most slopeX * (distance + z), and likewise for y. With both slopes at 0.258, the
        // corner (1, 0.5, -1) needs 3.88 + 1 = 4.88 for x and 2.94 for y; the largest need of any
        // corner wins.
        const QVector3D seen = rotation.inverted() * (corner - car.Center());
        distance = std::max({distance, std::abs(seen.x()) / slopeX - seen.z(), std::abs(seen.y()) / slopeY - seen.z()});
    }

    Graphics::Camera camera;
    camera.fieldOfView = fieldOfView;
    camera.node->SetWorldRotation(rotation);
    camera.node->SetWorldPosition(car.Center() - camera.node->Forward() * distance);
    return camera;
}

QImage CarStudio::Render(const Graphics::Camera& camera, QSize size)
{
    SceneManager::Instance().HidePerpendicularMeshes(camera);
    Graphics::Stage& stage = Graphics::Stage::Instance();
    return stage.SceneRenderer().RenderToImage(stage.World(), camera, size);
}

} // namespace Helvard::Studio
