/*
 * Renders the pictures that "pictures.json" asks for: first the predesigns of each product with
 * one orbiting camera, then one picture per theme and product, and last the components, these two
 * from explicit viewpoints. Each picture opens a design, builds the car and renders it, in that
 * order, with one studio shared by them all. `TakeTheme` only picks a design and hands the
 * completed shot to `Take`, which also serves the component shots.
 */
#include "sample/pictures/Pictures.h"

#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"
#include "studio/CarStudio.h"

#include <optional>

namespace Helvard::Sample {
namespace {

using Studio::CarStudio;

/// Points are in metres from the middle of the floor: wall B is at +x and the door towards -z.
struct View {
    std::vector<float> eye;
    std::vector<float> target;
    float fieldOfView = 30;
    int width = 0;
    int height = 0;

    HELVARD_JSON_RECORD(View, eye, target, fieldOfView, width, height)
};

// `at` throws for a list of fewer than three numbers; further ones are ignored.
QVector3D Point(const std::vector<float>& values)
{
    return {values.at(0), values.at(1), values.at(2)};
}

class Photographer {
public:
    Photographer(const Range& range, const QString& catalogueFolder, const QString& contentFolder)
        : m_range(range), m_contentFolder(contentFolder), m_studio(contentFolder)
    {
        CarStudio::LoadCatalogue(catalogueFolder);
    }

    void TakePredesigns(const Document& view)
    {
        const QSize size(view.at("width"), view.at("height"));
        for (const ProductSpec& product : m_range.products) {
            for (const QString& id : product.designs) {
                const QString path = ContentPaths::DesignPicture(product.id, id);
                // `Build` is given no design, so the right one has to be opened just before it.
                CarStudio::Open(product.id, id);
                Build(path);
                const Graphics::Camera camera =
                    CarStudio::OrbitCamera(view.at("yaw"), view.at("pitch"), size, view.at("fieldOfView"));
                WriteImage(m_contentFolder + path, CarStudio::Render(camera, size));
            }
        }
    }

    /// Every product that has predesigns of the shot's theme gets its own picture, of the shot's design when it has
    /// that, else of its first design of the theme.
    void TakeTheme(const Document& shot)
    {
        const QString theme = shot.at("theme");
        const QString preferred = shot.at("design");
        for (const ProductSpec& product : m_range.products) {
            std::optional<QString> design;
            for (const QString& id : product.designs) {
                // The first design of the theme is taken, and a later one replaces it only when it
                // is the preferred one. With A, B and C all of the theme and B preferred, A is
                // taken, B replaces it and C is passed over. A preferred design of another theme
                // is never chosen.
                if (CarStudio::Open(product.id, id)->theme == theme && (!design || id == preferred))
                    design = id;
            }
            if (!design)
                continue;
            // A copy, because the same shot serves the next product too; its view and choices stay
            // as they are.
            Document ownShot = shot;
            ownShot.update({{"product", product.id}, {"design", *design}});
            Take(ownShot, ContentPaths::ThemePicture(product.id, theme));
        }
    }

    void Take(const Document& shot, const QString& path)
    {
        const Data::DesignPtr design = CarStudio::Open(shot.at("product"), shot.at("design"));
        design->isCustomDesign = true;
        for (const Document& record : Choices(m_range, shot.value("choices", Document::object()))) {
            const auto choice =
                std::make_shared<Data::ComponentVisualization>(ToRecord<Data::ComponentVisualization>(record));
            design->ReplaceComponentsOfType(choice->componentType, choice);
        }
        // The choices have to be in the design by now, or the car would be built without them.
        Build(path);

        const auto view = ToRecord<View>(shot.at("view"));
        Graphics::Camera camera;
        camera.fieldOfView = view.fieldOfView;
        camera.clearColor = Qt::white;
        camera.node->SetWorldPosition(Point(view.eye));
        // The camera looks along target minus eye: from (0, 1, 2) to (0, 1, 0) that is (0, 0, -2).
        // Only the direction counts, not the distance.
        camera.node->SetWorldRotation(QQuaternion::fromDirection(Point(view.target) - Point(view.eye), AxisY));
        WriteImage(m_contentFolder + path, CarStudio::Render(camera, {view.width, view.height}));
    }

private:
    // The exception ends the whole run; pictures that are already written stay.
    void Build(const QString& path)
    {
        if (!m_studio.Build(false))
            throw Failure(u"Cannot build the car for "_s + path);
    }

    // Only a reference, so the range must outlive the photographer.
    const Range& m_range;
    QString m_contentFolder;
    CarStudio m_studio;
};

} // namespace

void WritePictures(const Range& range, const QString& catalogueFolder, const QString& contentFolder)
{
    // Read first, so that a missing or malformed file fails before the catalogue is loaded.
    const Document file = ReadDataFile(range.dataFolder + u"/pictures.json"_s);
    Photographer photographer(range, catalogueFolder, contentFolder);
    photographer.TakePredesigns(file.at("predesigns"));

    for (const Document& shot : file.at("themes"))
        photographer.TakeTheme(shot);

    for (const Document& shot : file.at("components")) {
        // One shot gives a picture for each id, with "@id" in its texts replaced by that id. Any
        // other "@name" throws, since `id` is the only entry shared here.
        for (const Document& id : shot.at("ids"))
            photographer.Take(Expanded(shot, {{"id", id}}), ContentPaths::ComponentPicture(id));
    }
}

} // namespace Helvard::Sample
