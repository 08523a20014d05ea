/*
 * Carries out the steps that the wall tests share: opening an editor, choosing a wall, picking
 * finishes and reading back the result. The same steps serve both editors, because Reveal finds
 * out whether a finish sits in a dropdown section or behind a tab. Actions go through the user
 * interface, while Wall reads the design itself, so a test can compare what the editor marks with
 * what the design holds. Steps that change the car wait for it before they return, and a wall or
 * finish that can't be found ends the step with a Failure.
 */
#include "WallEditing.h"

#include "app/persistence/SaveController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/store/DataStore.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Items.h"
#include "scene/camera/CameraController.h"
#include "scene/visualization/VisualizationObject.h"
#include "ui/toolkit/accordion/DropdownExpander.h"
#include "ui/toolkit/finishes/MaterialTypeTab.h"

namespace Helvard::Testing {

using namespace UI;

namespace {

QString TypeOf(QChar wall)
{
    return u"TYP_CAR_WALL_"_s + wall;
}

/// Null when the item is on no tab's page.
MaterialTypeTab* TabOf(const QQuickItem& item, QQuickItem& editor)
{
    for (MaterialTypeTab* tab : Descendants<MaterialTypeTab>(editor)) {
        if (tab->AssociatedPage() == Ancestor<FinishCategoryPage>(item))
            return tab;
    }
    return nullptr;
}

std::vector<FinishButton*> WallFinishButtons(QQuickItem& editor)
{
    std::vector<FinishButton*> buttons = Descendants<FinishButton>(editor);
    // Keeps what a user could reach: a finish on a closed page stays as long as its tab is
    // visible, and so does one that belongs to no tab. Each button that gets as far as the second
    // test must sit in a FinishContainer.
    std::erase_if(buttons, [&](const FinishButton* button) {
        const MaterialTypeTab* tab = TabOf(*button, editor);
        return (tab && !tab->isVisible()) || Ancestor<FinishContainer>(*button)->objectName() == u"frameFinishes";
    });
    return buttons;
}

bool IsWallAt(QPointF point, QChar wall)
{
    // Casts a ray from the camera through the point, so a wall counts only where the ray's hit
    // belongs to it and not to another component.
    const auto hit =
        Graphics::Stage::Instance().World().RayCast(Controllers::CameraController::Instance().GetCameraRay(point));
    const auto* object = hit ? Visualization::VisualizationObject::Of(*hit->node) : nullptr;
    return object && object->MeshDefinition()->ComponentType() == TypeOf(wall);
}

} // namespace

void WallEditing::Open(WallEditor editor, const QString& product, const QString& sapId, const QString& country)
{
    // The dropdown editor gets empty settings, as it is the one the app shows when they name none.
    StartAtHome({.country = country}, editor == WallEditor::Tabbed ? R"({"editors": {"wall": "tabbed"}})" : "{}");
    OpenPredesign(product, sapId, country);
}

void WallEditing::EditWall(QChar wall)
{
    // These are separate ifs and not a chain, since each tap may change the state that the next
    // one reads. Back from the editor can end at the picker, the edit panel or the design, and the
    // steps below go on from any of them. A product without a picker passes from the walls button
    // straight to the editor, and then the letter plays no part.
    if (CurrentState() == StateType::EditWall)
        ui.Tap(u"wallEditor/backButton"_s);
    if (CurrentState() == StateType::Design) {
        ui.Tap(u"editButton"_s);
        ui.Settle();
    }
    if (CurrentState() == StateType::EditPanel)
        ui.Tap(u"wallsButton"_s);
    if (CurrentState() == StateType::SelectWall && wall == u'C')
        ui.Tap(u"backWallButton"_s);
    else if (CurrentState() == StateType::SelectWall)
        ui.Tap(ui.Shows(u"sideWallsButton"_s) ? u"sideWallsButton"_s : wall.toLower() + u"WallButton"_s);
    WaitForState(StateType::EditWall);
    WaitForCar();
}

void WallEditing::TapOnCar(QChar wall)
{
    time.Advance(1.5);
    const QSize window = options.windowSize;
    // Searches upwards from 45 percent of the height to an eighth of it. A window 800 high is
    // searched from 360 up to 104, in steps of 8.
    for (int y = window.height() * 45 / 100; y > window.height() / 8; y -= 8) {
        for (int x = 0; x < window.width(); x += 4) {
            // Both ends of a 4-pixel gap must lie on the wall and the tap goes between them, for
            // example to 102 for 100 and 104, so that it doesn't land on an edge.
            if (IsWallAt(QPointF(x, y), wall) && IsWallAt(QPointF(x + 4, y), wall)) {
                ui.TapAt(QPointF(x + 2, y));
                time.Step(2);
                return WaitForCar();
            }
        }
    }
    throw Failure(u"Wall %1 is not in view"_s.arg(wall));
}

void WallEditing::Reveal(QQuickItem& item)
{
    // A visible item is left alone, so the header of a section that is already open isn't tapped
    // again.
    if (item.isVisible())
        return;
    if (auto* section = Ancestor<DropdownExpander>(item))
        ui.Tap(FindItem(*section, u"header"_s));
    else
        ui.Tap(Require(TabOf(item, ui.Find(u"wallEditor"_s)), "tab"));
    ui.Settle();
}

void WallEditing::Pick(const QString& finishId)
{
    for (FinishButton* button : WallFinishButtons(ui.Find(u"wallEditor"_s))) {
        if (button->Finish().id == finishId) {
            Reveal(*button);
            ui.Tap(*button);
            // Returns right after the tap, because the list of buttons was made before it and the
            // editor may have changed since.
            return WaitForCar();
        }
    }
    throw Failure(finishId + u" is not on offer"_s);
}

void WallEditing::Press(const QString& name)
{
    ui.Tap(name);
    ui.Settle();
    WaitForCar();
}

void WallEditing::ShowCustomFinishes()
{
    // The import button stands among the user's own finishes, so revealing it opens their section
    // or tab.
    Reveal(FindItem(ui.Find(u"wallEditor"_s), u"importButton"_s));
}

void WallEditing::StorePhotoFinish(const QString& id)
{
    const QString type = u"CUSTOM-LAMINATES"_s;
    const QString file = id + u".png"_s;
    QImage photo(16, 16, QImage::Format_RGB32);
    photo.fill(QColor(176, 84, 60));

    const auto finish = std::make_shared<Data::Finish>();
    finish->id = finish->name = id;
    finish->materials = finish->types = {type};
    finish->image.url = file;
    finish->custom = true;

    Data::DataStore& store = Data::DataStore::Instance();
    // The caches come first, as SaveCustomTexture takes the texture from there. They are emptied
    // and the flag is cleared at the end, so that no half-finished photo flow seems to be under
    // way.
    store.CacheCustomTexture(Data::Texture::CreateCustomTexture(id, file, {u"1"_s, u"1"_s}));
    store.CacheCustomFinish(finish);
    store.CacheCustomMaterial(Data::Material::CreateCustomMaterial(id, type, id, id, nullptr));
    // A failed ASSERT_TRUE leaves only this function: the test is marked as failed but goes on.
    ASSERT_TRUE(Controllers::SaveController::SaveCustomTexture(photo, *store.CachedCustomTexture()));
    ASSERT_TRUE(store.StoreCustomMaterial());
    store.EmptyCustomCaches();
    Controllers::SaveController::Instance().SetNewCustomFinishSaved(false);
}

// The ids keep the order of the buttons, which tests rely on when they compare whole lists or take
// the first one.
QStringList WallEditing::Offered() const
{
    QStringList ids;
    for (const FinishButton* button : WallFinishButtons(ui.Find(u"wallEditor"_s)))
        ids.append(button->Finish().id);
    return ids;
}

QStringList WallEditing::Marked() const
{
    QStringList ids;
    for (const FinishButton* button : WallFinishButtons(ui.Find(u"wallEditor"_s))) {
        if (button->IsSelected())
            ids.append(button->Finish().id);
    }
    return ids;
}

bool WallEditing::IsMarked(const QString& name) const
{
    // An item without this property gives an invalid QVariant, which reads as not marked.
    return ui.Find(u"wallEditor/"_s + name).property("isOn").toBool();
}

QString WallEditing::Title() const
{
    return ui.Find(u"wallEditor/title"_s).property("text").toString();
}

QString WallEditing::Wall(QChar wall) const
{
    const Data::ComponentVisualization& choice = Require(CurrentDesign().TryGetComponentOfType(TypeOf(wall)), "wall");
    if (choice.parts.empty())
        return choice.finish;
    QStringList panels;
    for (const QChar panel : u"1X2"_s) {
        // For wall D and panel X the type is CAR_WALL_STRUCTURE_DX. A panel that the design lacks
        // leaves its place empty, as in "LW1||LW1", so the positions still tell the panels apart.
        const Data::PartPtr part = choice.TryGetPartOfType(u"CAR_WALL_STRUCTURE_"_s + wall + panel);
        panels.append(part ? part->finish : QString());
    }
    return panels.join(u'|');
}

} // namespace Helvard::Testing
