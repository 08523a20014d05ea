#pragma once

#include "data/Forward.h"
#include "platform/graphics/Camera.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace Helvard::Studio {

/// Builds and photographs cars with the app's own scene, without a window or a back end: for the catalogue's pictures,
/// for tests and for benchmarks. It brings every service that a rebuild needs, on a clock of its own, and they are
/// found through `Instance()` as usual; so only one studio exists at a time, and never beside the app.
///
/// Needs a `QGuiApplication` with OpenGL.
class CarStudio {
public:
    /// `contentFolder` holds the model and texture files under their catalogue paths.
    explicit CarStudio(const QString& contentFolder);
    ~CarStudio();
    Q_DISABLE_COPY_MOVE(CarStudio)

    /// Adds the rules files and the products of a catalogue folder. `onlyProduct` saves reading the others.
    /// Throws when a file cannot be read.
    static void LoadCatalogue(const QString& catalogueFolder, const QString& onlyProduct = {});
    static void AddRules(const QByteArray& json, const QString& release);
    static Data::ProductPtr AddProduct(const QByteArray& json);

    /// Selects the product and makes a copy of one of its predesigns, or of the blank design "empty", the current
    /// design. Change the copy as you like, then `Build`. Throws for an unknown id.
    static Data::DesignPtr Open(const QString& productId, const QString& designId);

    /// Builds the current design, and returns when its car and reflection are complete. As in the app, a failure is
    /// logged; the answer is then false. `fromScratch` is a rebuild as on entering the 3D view, else as after an edit.
    bool Build(bool fromScratch = true);
    /// Runs frames until no rebuild or reflection is under way. Throws when that takes minutes.
    void Settle();
    void Step(int frames = 1);

    /// A camera that has the whole car in a picture of that size. At yaw 0 it looks in through the door, at 90 at
    /// wall B; a positive pitch looks down. Degrees.
    static Graphics::Camera OrbitCamera(float yaw, float pitch, QSize size, float fieldOfView = 30);
    /// Hides the walls in front of the camera and renders, on the camera's clear colour.
    static QImage Render(const Graphics::Camera& camera, QSize size);
    static QImage Photograph(float yaw, float pitch, QSize size) { return Render(OrbitCamera(yaw, pitch, size), size); }

private:
    struct Services;

    std::unique_ptr<Services> m_services;
};

} // namespace Helvard::Studio
