/*
 * Builds the cars of the sample catalogue and expects no faults, then asks the rules about single
 * options. A test loads the catalogue, opens a design, which becomes the store's current one,
 * changes it if need be and calls Faults(), which builds it and inspects the scene. The store, the
 * scene and the rules are shared instances, so changes last until a design is opened again, and
 * what BoundsOf returns belongs to the latest build.
 */
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "rules/RulesController.h"
#include "scene/SceneManager.h"
#include "scene/materials/MaterialManager.h"
#include "scene/visualization/VisualizationObject.h"
#include "studio/CarStudio.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

#include <QDir>

#include <gmock/gmock.h>

namespace Helvard::Sample {
namespace {

using Controllers::RulesController;
using Studio::CarStudio;
using testing::IsEmpty;
using Visualization::VisualizationObject;

// Takes each file's name up to its last dot as a product id. GoogleTest calls this while it
// registers the tests, before any fixture exists.
std::vector<QString> ProductIds()
{
    std::vector<QString> ids;
    for (const QFileInfo& file : QDir(Testing::SampleFolder() + u"/products"_s).entryInfoList(QDir::Files))
        ids.push_back(file.completeBaseName());
    return ids;
}

class SampleCars : public testing::Test {
protected:
    /// Builds the current design, and lists all that is wrong with its car.
    QStringList Faults()
    {
        // Drops what earlier builds or the loading of the catalogue logged, so that the problems
        // listed are those of this build.
        m_log.Clear();
        QStringList faults;
        // A failed build does not end the check; whatever is in the scene is still inspected, so
        // that one run shows as much as possible.
        if (!m_studio.Build(false))
            faults << u"not built"_s;
        faults += m_log.Problems();

        const SceneManager& scene = SceneManager::Instance();
        const Graphics::Bounds inside = scene.ReflectionBounds();
        const QVector3D casing(0.05F, 0.085F, 0.105F);
        // The casing is added on both sides: an inside from -1 to 1 in x gives a shell from -1.05
        // to 1.05. This leaves room for parts that stand outside the inner faces.
        const auto shell = Graphics::Bounds{inside.min - casing, inside.max + casing};
        for (const VisualizationObject* object : scene.CurrentVisuals()) {
            Graphics::Bounds bounds = object->VisualBounds();
            // Joined with the shell, the bounds stay equal to it just when the object lies within.
            // For a shell up to 1.05 in x, an object up to 1.04 changes nothing, while one up to
            // 1.06 widens the result and is reported below.
            bounds.Include(shell);
            // A placeholder is reported as that alone, without a second fault for its material;
            // its bounds are checked all the same.
            if (object->IsPlaceholder())
                faults << u"placeholder: "_s + object->ToString();
            else if (!IsDressed(*object))
                faults << u"default material: "_s + object->ToString();
            if (bounds != shell)
                faults << u"outside the shell: "_s + object->ToString();
        }
        return faults;
    }

    // Puts one component in place of those of its type in the current design, so a design must be
    // open. The design shares ownership of it, which keeps the returned reference valid and lets a
    // caller change the component further before the build.
    static Data::ComponentVisualization& Choose(const QString& type, const QString& component, const QString& finish,
                                                const QString& position = {})
    {
        const auto choice = std::make_shared<Data::ComponentVisualization>(component, type, finish);
        // "B C D" gives three positions. Without SkipEmptyParts an empty text would give one empty
        // position instead of none.
        choice->positions = position.split(u' ', Qt::SkipEmptyParts);
        Data::DataStore::Instance().CurrentDesign()->ReplaceComponentsOfType(type, choice);
        return *choice;
    }

    // Gives one box for each visual of the type, so the size of the result also tells how many
    // pieces were built. Call Faults() first, or the boxes are those of an earlier design.
    static std::vector<Graphics::Bounds> BoundsOf(const QString& type)
    {
        std::vector<Graphics::Bounds> bounds;
        for (const VisualizationObject* object : SceneManager::Instance().GetVisualsOfType(type))
            bounds.push_back(object->VisualBounds());
        return bounds;
    }

private:
    static bool IsDressed(const VisualizationObject& object)
    {
        const auto& definitions = object.MeshDefinition()->materialDefinitions;
        const auto isUndefined = [](const auto& definition) { return definition->name == u"undefined"_s; };
        const Graphics::MaterialPtr fallback = SceneManager::Instance().MaterialManager().DefaultMaterial();
        // An object counts as dressed when its mesh has material definitions, none of them is
        // called "undefined", and its node does not show the default material anywhere. The first
        // condition is needed because none_of is true for an empty list.
        return !definitions.empty() && std::ranges::none_of(definitions, isUndefined) &&
               std::ranges::count(object.SceneNode().Materials(), fallback) == 0;
    }

    // The capture is declared after the studio, so it starts once the studio is made and ends
    // before the studio is destroyed.
    CarStudio m_studio{Testing::SampleFolder() + u"/content"_s};
    Testing::LogCapture m_log;
};

class SampleProduct : public SampleCars, public testing::WithParamInterface<QString> {};

TEST_P(SampleProduct, BuildsEveryDesignInEveryShapeAndType)
{
    CarStudio::LoadCatalogue(Testing::SampleFolder(), GetParam());
    const Data::DataStore& store = Data::DataStore::Instance();
    const Data::ProductPtr product = store.FindProduct(GetParam());
    const RulesController& rules = RulesController::Instance();
    // The empty design is tried along with the product's own designs, since a user can start from
    // it.
    QStringList designIds{Data::Design::EmptyDesignId};
    for (const Data::DesignPtr& design : product->designs)
        designIds << design->id;

    for (const QString& id : designIds) {
        int offered = 0;
        for (const auto& shape : product->componentsData.carshapes) {
            for (const auto& type : product->componentsData.cartypes) {
                // Opened anew for each pair, and before the rules are asked, because they read the
                // store and the round before has changed the shape and type of its design.
                const Data::DesignPtr design = CarStudio::Open(product->id, id);
                if (!rules.EvaluateShapeValidity(shape.id, store) ||
                    !rules.EvaluateCarShapeAndTypeCombinationValidity(store, shape.id, type.id))
                    continue;
                ++offered;
                design->carShape = shape.id;
                design->carType = type.id;
                // A design may need mending after its shape and type were changed, so the result
                // is dropped here. The same call on an unchanged design must find nothing, as
                // checked further down.
                std::ignore = design->ValidateComponentAvailability();
                EXPECT_THAT(Faults(), IsEmpty()) << qPrintable(id + u' ' + shape.id + u' ' + type.id);
            }
        }
        // Without this, a design whose shapes were all rejected by the rules would pass without a
        // single build.
        EXPECT_GT(offered, 0) << qPrintable(id);

        // A predesign that needed mending on the way in would not be the one in its picture.
        const Data::DesignPtr design = CarStudio::Open(product->id, id);
        EXPECT_THAT(design->ValidateComponentAvailability(), IsEmpty()) << qPrintable(id);
        EXPECT_THAT(design->ValidateFinishAvailability(), IsEmpty()) << qPrintable(id);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "altavo-500" becomes
// "altavo_500".
INSTANTIATE_TEST_SUITE_P(Sample, SampleProduct, testing::ValuesIn(ProductIds()),
                         [](const auto& entry) { return QString(entry.param).replace(u'-', u'_').toStdString(); });

TEST_F(SampleCars, BuildsEveryOptionOfTheRichestProduct)
{
    namespace Type = DataConstants::ComponentType;
    CarStudio::LoadCatalogue(Testing::SampleFolder(), u"altavo-500"_s);
    const Data::ComponentsData& options = Data::DataStore::Instance().FindProduct(u"altavo-500"_s)->componentsData;
    // Builds the same design once for each component of a list. The position comes from a function
    // of the id, because some components fit only in certain places.
    const auto tryEach = [&](const QString& type, const auto& components, const auto& positionOf) {
        for (const Data::GenericComponent& component : components) {
            // Opening the design again takes back the previous choice, so each option is tried by
            // itself and a fault can be put down to it.
            CarStudio::Open(u"altavo-500"_s, u"tide"_s)->isCustomDesign = true;
            // The first finish on offer will do, and a component without finishes gets an empty
            // one; front() on an empty list would be undefined behaviour.
            Choose(type, component.id, component.finishes.empty() ? u""_s : component.finishes.front().id,
                   positionOf(component.id));
            EXPECT_THAT(Faults(), IsEmpty()) << qPrintable(component.id);
            // Compares two truth values: DECO0 must leave nothing in the scene, and any other
            // component must leave at least one visual. An option that silently builds nothing
            // therefore fails too.
            EXPECT_EQ(BoundsOf(type).empty(), component.id == u"DECO0"_s) << qPrintable(component.id);
        }
    };
    // Makes a function that ignores the id, for lists whose components all go in the same place.
    const auto at = [](const QString& position) { return [position](const QString&) { return position; }; };

    tryEach(Type::Ceiling, options.ceilings, at({}));
    tryEach(Type::Handrail, options.accessories.handrails.models, at(u"B C D"_s));
    tryEach(Type::Mirror, options.accessories.mirrors.types, at(u"C"_s));
    tryEach(Type::DecoPackage, options.walls.decorativeGlass, at({}));
    tryEach(Type::MediaScreen, options.accessories.infoAndMediaScreens.mediaScreens,
            [](const QString& id) { return id == u"QMR29S"_s ? u"AX"_s : u"D1"_s; });
    // The types of one family share a position, so it is chosen by the family's id and not by that
    // of the type.
    for (const Data::CopModel& family : options.signalization.copModels)
        tryEach(Type::COP, family.copTypes, at(family.id == u"WQN660"_s ? u"A1"_s : u"B2"_s));
}

TEST_F(SampleCars, EveryWallThatTheEditorsCanDivideFallsIntoItsPanels)
{
    struct Case {
        QString product;
        QString design;
        QString wall;
        size_t panels;
    };
    // Loaded without a product id, as the cases below belong to three different products.
    CarStudio::LoadCatalogue(Testing::SampleFolder());
    for (const auto& [product, design, wall, panels] : std::vector<Case>{{u"altavo-500"_s, u"tide"_s, u"B"_s, 3},
                                                                         {u"altavo-500"_s, u"loft"_s, u"D"_s, 3},
                                                                         {u"altavo-500"_s, u"atrium"_s, u"C"_s, 3},
                                                                         {u"altavo-500"_s, u"skyline"_s, u"C"_s, 3},
                                                                         {u"altavo-500-ena"_s, u"fjord"_s, u"C"_s, 3},
                                                                         {u"home"_s, u"fjord"_s, u"B"_s, 2},
                                                                         {u"home"_s, u"fjord"_s, u"D"_s, 2}}) {
        SCOPED_TRACE(qPrintable(product + u' ' + design + u' ' + wall));
        CarStudio::Open(product, design);
        const QString type = u"TYP_CAR_WALL_"_s + wall;
        // Choose first puts in the wall as a single piece; the parts are then set through the
        // reference it returns. This must happen before Faults() builds the car, or the wall would
        // stay undivided.
        Choose(type, u"WALL"_s + wall, u"F"_s).parts =
            Data::ComponentVisualization::CreatePanelParts(u"WALL"_s + wall, u"F"_s);
        EXPECT_THAT(Faults(), IsEmpty());
        // Each panel is a visual of its own, so a wall that was not divided would give 1 here
        // instead of 2 or 3.
        EXPECT_EQ(BoundsOf(type).size(), panels);
    }
}

TEST_F(SampleCars, TheCornerHandrailIsOneUnbrokenRail)
{
    CarStudio::LoadCatalogue(Testing::SampleFolder(), u"altavo-500"_s);
    CarStudio::Open(u"altavo-500"_s, u"salon"_s)->isCustomDesign = true;
    // This also builds the car, which the bounds read next depend on.
    ASSERT_THAT(Faults(), IsEmpty());

    std::vector<Graphics::Bounds> loose = BoundsOf(DataConstants::ComponentType::Handrail);
    ASSERT_EQ(loose.size(), 9U) << "two ends, three bodies and two corners of two pieces";
    // Starts from any one piece and gathers whatever touches it, directly or through others. The
    // first piece stays in the loose list too and moves over in the first round, as it lies at no
    // distance from itself.
    std::vector<Graphics::Bounds> joined{loose.back()};
    // The list grows while it is walked, so each piece found is later used to look for its own
    // neighbours. The loop ends when no piece adds another.
    for (size_t next = 0; next < joined.size(); ++next) {
        // A copy, because the insertion below may move the list's storage and leave a reference
        // dangling.
        const Graphics::Bounds piece = joined[next];
        // partition moves the pieces that are apart to the front and returns the range behind
        // them, so the variable holds the pieces that touch.
        const auto apart = std::ranges::partition(loose, [&](const Graphics::Bounds& other) {
            const QVector3D distance = other.Center() - piece.Center();
            // Two boxes meet when their centres are no further apart than half their sizes
            // together. Pieces 0.4 and 0.2 long reach 0.3, so with the tolerance centres 0.3004
            // apart still touch and 0.301 apart do not. Height is not compared.
            const QVector3D reach = (other.Size() + piece.Size()) / 2;
            return std::abs(distance.x()) > reach.x() + 5e-4F || std::abs(distance.z()) > reach.z() + 5e-4F;
        });
        // The pieces are copied before they are erased, since erasing makes the range invalid.
        joined.insert(joined.end(), apart.begin(), apart.end());
        loose.erase(apart.begin(), apart.end());
    }
    // Whatever is left could not be reached from the first piece, which means a gap in the rail.
    EXPECT_EQ(loose.size(), 0U);
}

TEST_F(SampleCars, TheRulesRejectSomethingOfEachKind)
{
    CarStudio::LoadCatalogue(Testing::SampleFolder());
    const Data::DataStore& store = Data::DataStore::Instance();
    RulesController& rules = RulesController::Instance();
    // Some rules take a whole component; one with nothing but its id is enough for the cases here.
    const auto option = [](const QString& id) {
        Data::GenericComponent component;
        component.id = id;
        return component;
    };
    // These look up the design and the product at each call. The table is filled before its
    // designs are opened, so references taken now would not be to the ones under test.
    const auto design = [&]() -> Data::Design& { return *store.CurrentDesign(); };
    const auto product = [&]() -> Data::Product& { return *store.SelectedProduct(); };

    // Pairs an option that a rule must allow with one it must reject, for a given product and
    // design. The function returns true for allowed, so rules that list what is invalid or
    // disabled are negated in the table.
    struct Case {
        const char* product;
        const char* design;
        std::function<bool(const QString&)> allows;
        const char* allowed;
        const char* rejected;
    };
    const std::vector<Case> cases{
        {"altavo-500", "fjord", [&](auto& id) { return rules.EvaluateCopValidity(id, u"B2"_s, store); }, "WQL330PH",
         "WQN660SWING"},
        {"altavo-500", "fjord",
         [&](auto& id) { return rules.EvaluateCarShapeAndTypeCombinationValidity(store, u"DEEP"_s, id); }, "TTC",
         "GLASS"},
        {"altavo-500", "fjord", [&](auto& id) { return rules.EvaluateDoorValidity(store, id); }, "1C", "0L"},
        {"altavo-500", "fjord",
         [&](auto& id) { return rules.EvaluateScreenFinishValidity(product(), u"QMR29S"_s, id); }, "PT3", "PT1"},
        {"altavo-500", "fjord",
         [&](auto& id) { return !rules.GetInvalidCOPPositions(design(), product()).contains(id); }, "B2", "A1"},
        {"altavo-500", "regent",
         [&](auto& id) { return !rules.EvaluateAccessories(design(), product()).disabledAccessories.contains(id); },
         "TYP_CAR_HANDRAIL", "TYP_CAR_MIRROR"},
        {"brenvo", "fjord", [&](auto& id) { return rules.EvaluateCeilingLightValidity(id, store); }, "LED_WARM",
         "LED_COOL"},
        {"brenvo", "fjord", [&](auto& id) { return rules.EvaluateWallFinishValidity(id, u"TYP_CAR_WALL_B"_s, store); },
         "MS1", "MS2"},
        {"brenvo", "fjord", [&](auto& id) { return rules.EvaluateDoorFinishValidity(design(), product(), id); }, "MS1",
         "MS2"},
        {"cirrel", "fjord", [&](auto& id) { return rules.EvaluateFloorFinishValidity(store, id); }, "PV1", "SN1"},
        {"marine-brenvo", "fjord",
         [&](auto& id) { return rules.EvaluateHandrailValidity(design(), product(), option(id)); }, "TQ64", "TQ34"},
        {"i-altavo", "atrium", [&](auto& id) { return rules.EvaluateShapeValidity(id, store); }, "INDIA_16_13_22",
         "INDIA_11_10_22"},
        {"i-altavo", "fjord", [&](auto& id) { return rules.EvaluateCeilingFinishValidity(id, design(), product()); },
         "F", "MS1"},
        {"i-altavo", "fjord", [&](auto& id) { return rules.EvaluateSkirtingFinishValidity(id, store); }, "F", "ST5"},
        {"i-altavo", "fjord", [&](auto& id) { return rules.EvaluateDoorFrameValidity(store, id); }, "F", "MS1"},
        {"i-altavo", "fjord", [&](auto& id) { return rules.EvaluateHandrailFinishValidity(id, u"TQ64"_s, store); }, "F",
         "MS1"},
        {"i-altavo", "fjord",
         [&](auto& id) { return rules.EvaluateCOPFinishValidity(id, option(u"WQL330PH"_s), u"D1"_s, store); }, "F",
         "MS1"},
        {"altavo-500-ena", "fjord",
         [&](auto& id) {
             // The ceilings are judged for this shape, so it is set before the rule is asked. Both
             // calls set it to the same value, and the next case opens another design.
             design().carShape = u"ENA_17_25_24_4500HMC"_s;
             return rules.EvaluateCeilingValidity(id, design(), product());
         },
         "VZ80", "VZ70"},
    };
    const Testing::LogCapture log;
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.product) + " " + entry.rejected);
        CarStudio::Open(QString::fromUtf8(entry.product), QString::fromUtf8(entry.design));
        // Both answers are needed: a rule that rejected everything would pass the second check
        // alone, and one that allowed everything the first.
        EXPECT_TRUE(entry.allows(QString::fromUtf8(entry.allowed)));
        EXPECT_FALSE(entry.allows(QString::fromUtf8(entry.rejected)));
    }
    // An answer may come out right by chance when a rule could not be evaluated properly, so the
    // log of all the cases has to be free of problems and of this warning.
    EXPECT_THAT(log.Problems(), IsEmpty());
    EXPECT_FALSE(log.Has(LogLevel::Warning, u"Not all variables"_s));
}

} // namespace
} // namespace Helvard::Sample
