/*
 * Reads and edits the wall choices of a design. A choice holds its own finish and a list of parts:
 * an empty list means an undivided wall, and otherwise the parts are the panels that show. The
 * finish functions only write finishes and parts; the glass frame is fitted separately from what
 * they leave behind, so FitGlassFrame has to run after them to see the new state.
 */
#include "ui/editing/walls/WallChanges.h"

#include "data/catalogue/Finish.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::UI::WallChanges {

using namespace Data;
namespace Type = DataConstants::ComponentType;

namespace {

ComponentVisualizationPtr WallToChange(const Design& design, const QString& wall)
{
    ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall);
    if (!choice)
        Log::Warning(u"Could not apply to "_s + wall);
    return choice;
}

bool IsGlass(const Product& product, const QString& finishId)
{
    // A finish that the product does not know counts as not being glass.
    const FinishPtr finish = product.FindFinish(finishId);
    return finish && finish->materials.contains(DataConstants::Materials::Glass);
}

/// A divided wall shows its panels, an undivided one its own finish.
bool ShowsGlass(const Design& design, const Product& product, const QString& wall)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall);
    if (!choice)
        return false;
    if (choice->parts.empty())
        return IsGlass(product, choice->Finish());
    // One glass panel is enough. The wall's own finish is ignored here, because the panels hide
    // it: a glass wall whose panels are all laminate shows no glass.
    return std::ranges::any_of(choice->parts, [&](const PartPtr& panel) { return IsGlass(product, panel->finish); });
}

} // namespace

bool HasPanels(const Design& design, const QString& wall)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall);
    return choice && !choice->parts.empty();
}

QString FinishOf(const Design& design, const QString& wall, const QStringList& panels)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall);
    if (!choice)
        return {};
    // Only the first panel is looked at, so a selection of panels in different finishes reports
    // the finish of the first.
    const PartPtr panel = panels.isEmpty() ? nullptr : choice->TryGetPartOfType(panels.front());
    return panel ? panel->finish : choice->Finish();
}

void FinishWalls(Design& design, const QStringList& walls, const QString& finish)
{
    for (const QString& wall : walls) {
        if (const ComponentVisualizationPtr choice = WallToChange(design, wall)) {
            choice->finish = finish;
            // Panels take precedence over the wall's own finish, so any that stayed would go on
            // showing their old finish.
            choice->parts.clear();
        }
    }
}

void FinishPanels(Design& design, const QString& wall, const QStringList& panels, const QString& finish)
{
    // Dividing first ensures that each listed panel exists, which the unchecked lookup in the loop
    // relies on. It also logs a missing wall, so the second lookup can stay silent.
    Divide(design, wall, panels);
    if (const ComponentVisualizationPtr choice = design.TryGetComponentOfType(wall)) {
        for (const QString& panel : panels)
            choice->TryGetPartOfType(panel)->finish = finish;
    }
}

void Divide(Design& design, const QString& wall, const QStringList& panels)
{
    const ComponentVisualizationPtr choice = WallToChange(design, wall);
    for (const QString& panel : panels) {
        // The lookup is repeated for each panel, so panels that exist keep their finish and one
        // that is listed twice is added once.
        if (choice && !choice->TryGetPartOfType(panel))
            choice->parts.push_back(std::make_shared<Part>(panel, choice->Finish()));
    }
}

bool FitGlassFrame(Design& design, const Product& product, const QString& frameFinish)
{
    const QString& frame = DataConstants::Components::GlassFrame;
    if (!ShowsGlass(design, product, Type::WallC))
        return design.HasComponentOfType(Type::GlassWallFrame) && design.RemoveComponentsOfType(Type::GlassWallFrame);
    // A frame that is already there keeps its finish, and the answer is then false; `frameFinish`
    // counts only for a frame that is added now.
    return !design.HasComponent(frame) &&
           design.AddComponent(std::make_shared<ComponentVisualization>(frame, Type::GlassWallFrame, frameFinish),
                               true);
}

void SetDecoPackage(Design& design, const QString& package)
{
    design.ReplaceComponentsOfType(Type::DecoPackage,
                                   std::make_shared<ComponentVisualization>(package, Type::DecoPackage, u""_s));
}

void SetLaminateList(Design& design, const QString& list, const QStringList& positions)
{
    // The list's id serves both as the component and as its finish.
    const auto choice = std::make_shared<ComponentVisualization>(list, Type::LaminateList, list);
    choice->ChangePositions(positions);
    design.ReplaceComponentsOfType(Type::LaminateList, choice);
}

QString ChosenComponent(const Design& design, const QString& type)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(type);
    return choice ? choice->component : QString();
}

} // namespace Helvard::UI::WallChanges
