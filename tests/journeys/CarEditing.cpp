/*
 * Drives the car's editors by what can be seen: rays cast from the camera through points of the
 * window find a part, and repeated screenshots tell when the camera has come to rest. `CarPicture`
 * is the wait that the steps looking at the car run first, since a ray cast during a glide would
 * soon point elsewhere. The remaining helpers read the pickers, the design or the scene directly,
 * so a test can compare what is offered, chosen and built.
 */
#include "CarEditing.h"

#include "data/definitions/MeshDefinition.h"
#include "data/design/Design.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraController.h"
#include "scene/visualization/VisualizationObject.h"
#include "ui/toolkit/pickers/PickerToggle.h"
#include "ui/toolkit/pieces/EditPanelFrame.h"

namespace Helvard::Testing {
namespace {

using Visualization::VisualizationObject;

// A hit on the part is not enough: a control lying over the point would take the press, so such
// points count as not seen.
bool IsSeenAt(QPointF point, const QString& componentType)
{
    const auto hit =
        Graphics::Stage::Instance().World().RayCast(Controllers::CameraController::Instance().GetCameraRay(point));
    const auto* object = hit ? VisualizationObject::Of(*hit->node) : nullptr;
    return object && object->MeshDefinition()->ComponentType() == componentType &&
           !UI::PressTargetAt(*UI::Window::Instance().contentItem(), point);
}

} // namespace

void CarEditing::Open(const QString& product, const QString& sapId, const QString& country, const QByteArray& settings)
{
    StartAtHome({.country = country}, settings);
    OpenPredesign(product, sapId, country);
}

void CarEditing::TapOnCar(const QString& componentType)
{
    CarPicture();
    // Scans rows from the top in steps of 6 by 3 pixels and taps the first match. A part that
    // falls between these points is reported as out of view.
    for (QPoint point; point.y() < options.windowSize.height(); point.ry() += 3) {
        for (point.setX(0); point.x() < options.windowSize.width(); point.rx() += 6) {
            if (IsSeenAt(point, componentType)) {
                ui.TapAt(point);
                return WaitForCar();
            }
        }
    }
    throw Failure(componentType + u" is not in view"_s);
}

void CarEditing::Press(const QString& name)
{
    ui.Tap(name);
    time.Advance(0.1);
    WaitForCar();
}

bool CarEditing::PressChangesPicture(const QString& name)
{
    // Both pictures are taken at rest, so the camera's glide is not mistaken for a change.
    const QImage before = CarPicture();
    Press(name);
    return CarPicture() != before;
}

QImage CarEditing::CarPicture()
{
    // The camera glides, so a picture counts only once it has stopped changing.
    const auto take = [&] { return ui.Screenshot().copy(CarArea()); };
    QImage picture;
    ui.WaitUntil("the camera", [&] {
        ui.Settle();
        // Stores the new picture and compares it with the previous one. The first pass compares
        // with a null image, so at least two equal screenshots are needed.
        const QImage before = std::exchange(picture, take());
        return picture == before;
    });
    return picture;
}

bool CarEditing::LooksAt(const QString& componentType)
{
    CarPicture();
    return IsSeenAt(QRectF(CarArea()).center(), componentType);
}

QRect CarEditing::AbovePanel() const
{
    // Starts at the window's bottom edge, so hidden panels leave the full height, and of several
    // visible ones the highest counts.
    qreal panelTop = options.windowSize.height();
    for (const UI::EditPanelFrame* panel : UI::Descendants<UI::EditPanelFrame>(*UI::Window::Instance().contentItem())) {
        if (panel->isVisible())
            panelTop = std::min(panelTop, panel->mapToScene({0, 0}).y());
    }
    return {0, 0, options.windowSize.width(), qFloor(panelTop)};
}

void CarEditing::SnapAbovePanel(const QString& name)
{
    CarPicture();
    Snap(name, AbovePanel());
}

CarEditing::Sight CarEditing::SightAbovePanel(const QString& componentType)
{
    constexpr int Spacing = 4;
    CarPicture();
    const QRect free = AbovePanel();
    int seen = 0;
    int all = 0;
    QRect reach;
    // Samples the middle of each 4-pixel cell. In a free area of 400 by 300 that is 7500 points;
    // 750 hits give an area of 0.1, and a reach of 200 by 90 gives a span of 0.5, the larger of
    // 0.5 and 0.3.
    for (int y = Spacing / 2; y < free.height(); y += Spacing) {
        for (int x = Spacing / 2; x < free.width(); x += Spacing) {
            ++all;
            if (IsSeenAt(QPointF(x, y), componentType)) {
                ++seen;
                reach |= QRect(x, y, Spacing, Spacing);
            }
        }
    }
    // A panel that leaves no room for a sample would otherwise cause a division by zero.
    if (all == 0)
        return {};
    return {.area = double(seen) / all,
            .span = std::max(double(reach.width()) / free.width(), double(reach.height()) / free.height())};
}

QString CarEditing::Options(const QString& list) const
{
    QStringList ids;
    for (const UI::PickerToggle* option : UI::Descendants<UI::PickerToggle>(ui.Find(list))) {
        if (option->isVisible())
            ids.append(option->objectName().section(u' ', 0, 0) + (option->IsOn() ? u"*"_s : QString()));
    }
    return ids.join(u' ');
}

QString CarEditing::Choice(const QString& type) const
{
    const Data::ComponentVisualizationPtr choice = CurrentDesign().TryGetComponentOfType(type);
    return choice ? choice->component + u':' + choice->finish : QString();
}

QString CarEditing::Positions(const QString& type) const
{
    return Require(CurrentDesign().TryGetComponentOfType(type), "choice").positions.join(u' ');
}

bool CarEditing::IsBuilt(const QString& component)
{
    // Looks at the meshes in the scene, so it can differ from `Choice`, which reads the design.
    return std::ranges::any_of(SceneManager::Instance().CurrentVisuals(), [&](const VisualizationObject* object) {
        return object->MeshDefinition()->Component() == component;
    });
}

} // namespace Helvard::Testing
