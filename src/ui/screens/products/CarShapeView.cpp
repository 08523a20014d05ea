/*
 * Offers the car shapes and car types that the product and the rules allow, and writes each choice
 * straight into the current design. The types on offer depend on the shape, so choosing a shape
 * rebuilds the type list, while choosing a type changes only the design. Start runs a routine that
 * puts up an overlay, waits for the design's content and moves on to the design state.
 */
#include "ui/screens/products/CarShapeView.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "data/catalogue/Product.h"
#include "data/constants/CarTypes.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "rules/Rules.h"
#include "rules/RulesController.h"

#include <QFile>

namespace Helvard::UI::ProductSelection {
namespace {

using namespace Controllers;
using Data::DataStore;

// Hands out a reference, so that setting the shape or type through it changes the design in the
// store.
Data::Design& CurrentDesign()
{
    return Require(DataStore::Instance().CurrentDesign(), "design");
}

const Data::ComponentsData& Options()
{
    return Require(DataStore::Instance().SelectedProduct(), "product").componentsData;
}

template <typename Option>
std::vector<Option> Offered(std::vector<Option> options)
{
    // Works on its own copy of the list, so the product keeps its disabled options.
    std::erase_if(options, [](const Option& option) { return option.disabled; });
    return options;
}

std::vector<Data::CarType> KnownCarTypes()
{
    std::vector<Data::CarType> known;
    QStringList unknown;
    for (const Data::CarType& type : Offered(Options().cartypes)) {
        // Of three enabled types with one id outside `Valid`, two are returned and the third is
        // named in the warning.
        if (DataConstants::CarType::Valid.contains(type.id))
            known.push_back(type);
        else
            unknown << type.id;
    }
    if (!unknown.isEmpty())
        Log::Warning(u"Removed car types: "_s + unknown.join(u", "_s));
    return known;
}

/// Marks the toggle that is named `chosen`. Without one it warns, and the first toggle becomes the choice.
template <typename Toggle>
void MarkChoice(const std::vector<Toggle*>& toggles, QString& chosen, const QString& warning)
{
    // The populate methods give each toggle the id of its option as object name, which is what
    // makes this search work.
    auto toggle = std::ranges::find(toggles, chosen, &QObject::objectName);
    if (toggle != toggles.end()) {
        Log::Info(u"Set %1 from predesign"_s.arg(chosen));
    } else if (!toggles.empty()) {
        Log::Warning(warning);
        toggle = toggles.begin();
        // `chosen` refers to a field of the design, so falling back changes the design and not
        // just the display. With no toggles at all the field keeps its value.
        chosen = (*toggle)->objectName();
    }
    if (toggle != toggles.end())
        (*toggle)->SetIsOn(true);
}

} // namespace

void CarShapeView::OnCreate()
{
    Connect(m_toggleGroupCarShapes, &ZelvorToggleGroup::OnActiveToggleChanged, this,
            &CarShapeView::OnCarShapeSelection);
    Connect(m_toggleGroupCarTypes, &ZelvorToggleGroup::OnActiveToggleChanged, this, &CarShapeView::OnCarTypeSelection);
    Connect(&OverlayController::Instance(), &OverlayController::OnOverlayToggled, this,
            [this](OverlayType type, bool shown) {
                // Hiding this overlay is what cancels a start under way. BackButtonPressed only
                // hides it and relies on this handler to stop the routine, which could otherwise
                // still move on to the design state.
                if (type == OverlayType::DesignViewTransition && !shown)
                    m_transitionRoutine.Stop();
            });
}

void CarShapeView::Enable(Data::IDataContext&)
{
    Enable();
    // The shapes come first because the types are checked against the design's shape, which this
    // call may replace with the first one on offer.
    PopulateCarShapes();
    PopulateCarTypes();
}

void CarShapeView::BackButtonPressed()
{
    // The overlay would otherwise stay over the theme screen, with nothing left to take it away.
    if (m_transitionRoutine.IsRunning())
        OverlayController::Instance().ToggleOverlay(OverlayType::DesignViewTransition, false);
    AppController::Instance().SetState(StateType::ProductDesign);
}

void CarShapeView::StartPressed()
{
    // The routine can wait a while for its content. A second press in that time is only logged, so
    // that it does not start another transition over the first.
    if (m_transitionRoutine.IsRunning())
        return Log::Warning(u"Transition underway"_s);
    m_transitionRoutine = StartRoutine(Transition());
}

void CarShapeView::PopulateCarShapes()
{
    // The group is cleared before its buttons are destroyed, so that it is not left with toggles
    // that no longer exist.
    m_toggleGroupCarShapes->ClearToggles();
    DestroyAll(m_carShapeButtons);

    const std::vector<Data::Carshape> shapes = Offered(Options().carshapes);
    for (const Data::Carshape& shape : shapes) {
        // A shape can be enabled in the product and still not fit this design; it then gets no
        // button, and MarkChoice cannot pick it.
        if (!Data::Rules::IsShapeValidForDesign(DataStore::Instance(), shape.id)) {
            Log::Info(u"Skipping "_s + shape.id);
            continue;
        }
        auto* toggle = Instantiate<CarShapeToggle>(m_shapeButtonTemplate, m_shapeRoot);
        const QString drawing = DrawingOf(u"shape"_s, shape.id);
        toggle->Initialize(shape, drawing, drawing, true);
        toggle->setObjectName(shape.id);
        toggle->SetToggleGroup(m_toggleGroupCarShapes);
        m_carShapeButtons.push_back(toggle);
    }

    Data::Design& design = CurrentDesign();
    MarkChoice(
        m_carShapeButtons, design.carShape,
        u"Could not find car shape that matches design (%1) for %2, using first"_s.arg(design.carShape, design.id));
    Log::Info(u"Populated menu with %1 car shapes"_s.arg(shapes.size()));
}

void CarShapeView::PopulateCarTypes()
{
    m_toggleGroupCarTypes->ClearToggles();
    DestroyAll(m_carTypeButtons);

    Data::Design& design = CurrentDesign();
    const std::vector<Data::CarType> types = KnownCarTypes();
    for (const Data::CarType& type : types) {
        if (!RulesController::Instance().EvaluateCarShapeAndTypeCombinationValidity(DataStore::Instance(),
                                                                                    design.carShape, type.id)) {
            Log::Info(u"Removed %1 because it didn't pass rules"_s.arg(type.id));
            continue;
        }
        auto* toggle = Instantiate<CarTypeToggle>(m_typeButtonTemplate, m_typeRoot);
        const QString drawing = DrawingOf(u"type"_s, type.id);
        toggle->Initialize(type, drawing, drawing);
        toggle->setObjectName(type.id);
        toggle->SetToggleGroup(m_toggleGroupCarTypes);
        m_carTypeButtons.push_back(toggle);
    }

    // If the design's type is not allowed with a newly chosen shape, it has no toggle here, and
    // the first allowed type takes its place in the design.
    MarkChoice(m_carTypeButtons, design.carType,
               u"Could not find car type that matches design (%1), using first"_s.arg(design.carType));
    Log::Info(u"Populated menu with %1 car types"_s.arg(types.size()));
    // A change of shape ends in this method too, so the signal goes out after either list has been
    // rebuilt.
    emit optionsChanged();
}

void CarShapeView::OnCarShapeSelection(ZelvorToggle* toggle)
{
    // The design must have the new shape before the types are rebuilt, because PopulateCarTypes
    // reads the shape from the design.
    CurrentDesign().carShape = Require(qobject_cast<CarShapeToggle*>(toggle), "shape").Shape().id;
    Log::Info(u"Selected shape "_s + CurrentDesign().carShape);
    PopulateCarTypes();
}

void CarShapeView::OnCarTypeSelection(ZelvorToggle* toggle)
{
    CurrentDesign().carType = Require(qobject_cast<CarTypeToggle*>(toggle), "car type").Type().id;
    Log::Info(u"Selected type "_s + CurrentDesign().carType);
}

QString CarShapeView::DrawingOf(const QString& kind, const QString& id) const
{
    // The kind "shape" and an id "x1" give ":/packaged/drawings/shape-x1.svg", a path in Qt's
    // resource system. A missing drawing is logged and replaced by the general image, so the
    // option still gets its button.
    QString drawing = u":/packaged/drawings/%1-%2.svg"_s.arg(kind, id);
    if (QFile::exists(drawing))
        return drawing;
    Log::Error(u"Could not find %1 on image for %2"_s.arg(kind, id));
    return m_imageNotFoundSprite;
}

Routine CarShapeView::Transition()
{
    // The car's first build takes the overlay away again.
    OverlayController::Instance().ToggleOverlay(OverlayType::DesignViewTransition, true);

    // What other products need, or what is held back or cannot come now, is not waited for.
    const Data::DataStore& store = Data::DataStore::Instance();
    // The routine is suspended here while the screen still reacts to the user. If it is stopped
    // meanwhile, nothing below runs. The design is looked up again after the wait, not held across
    // it.
    co_await AssetDownloadManager::FetchDesignContent(store.SelectedProduct(), store.CurrentDesign());
    Log::Info(u"Exiting loading screen"_s);

    // A car with a door in its back wall has no room for the decoration.
    Data::Design& design = CurrentDesign();
    const QString& decoPackage = DataConstants::ComponentType::DecoPackage;
    // Done before the change of state, so that the design screen starts with a design that no
    // longer has the decoration.
    if (DataConstants::CarType::TTCTypes.contains(design.carType) && design.HasComponentOfType(decoPackage))
        design.RemoveComponentsOfType(decoPackage);
    AppController::Instance().SetState(StateType::Design);
}

} // namespace Helvard::UI::ProductSelection
