/*
 * Runs a fixed sequence of steps over one design, each of which removes, moves or replaces choices
 * that the product or its rules do not allow. The accessory rules are evaluated once at the start,
 * and their lists of mandatory and disabled types steer the mirror, skirting and handrail steps.
 * Later steps work on the design as the earlier ones left it, so their order is part of the
 * result. Most steps add a line to a shared list of notes, which is logged as one warning at the
 * end.
 */
#include "scene/blueprint/DesignAdjuster.h"

#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/Rules.h"
#include "rules/RulesController.h"

#include <algorithm>

namespace Helvard {

using namespace Data;
using Controllers::RulesController;
namespace ComponentType = DataConstants::ComponentType;
namespace TransformPosition = DataConstants::TransformPosition;

namespace {

// Returns a reference, either into the finish or to the constant, so it must not outlive the
// finish. The callers here use it within the expression that holds the finish pointer.
const QString& IdOrNone(const FinishPtr& finish)
{
    return finish ? finish->id : DataConstants::Finish::NoFinish;
}

void ReportRejectedCop(const QString& copId, const QString& productId, bool valid, bool listed)
{
    // Both flags can be false at once, and then the message gives both reasons.
    QStringList reasons{u"Design COP %1 not valid for %2"_s.arg(copId, productId)};
    if (!valid)
        reasons.append(u"COP %1 is not valid for design"_s.arg(copId));
    if (!listed)
        reasons.append(u"Not present in componentsData"_s);
    Log::Warning(reasons.join(u", ") + u", finding replacement COP"_s);
}

} // namespace

DesignAdjuster::DesignAdjuster(const Product& product, Design& design) : m_product(product), m_design(design) {}

void DesignAdjuster::Run()
{
    // Sockets go first, so the accessory rules are evaluated on a design without them.
    m_design.ClearSockets();
    const auto accessories = RulesController::Instance().EvaluateAccessories(m_design, m_product);

    AdjustMirrors(accessories.disabledAccessories);
    AdjustSkirting(accessories.mandatoryAccessories, accessories.disabledAccessories);
    RemoveWallSplits();
    AdjustHandrail(accessories.disabledAccessories);
    RemoveUnplacedBufferRail();
    // Must come before the second COP, which copies the component, position and finish that this
    // step settles on.
    AdjustCop();
    AdjustSecondCop();
    AlignBackWallMiddlePanel();
    ReplaceInvalidCeiling();
    // Comes last so that these rules work from the final choices, such as a replaced COP or
    // ceiling.
    Complete();

    if (!m_notes.isEmpty())
        Log::Warning(u"Following adjustments were done for the design: "_s + m_notes.join(u", "));
}

void DesignAdjuster::AdjustMirrors(const QStringList& disabledTypes)
{
    // The removal is part of the condition, so the note is written only when it reports success.
    if (disabledTypes.contains(ComponentType::Mirror) && m_design.RemoveComponentsOfType(ComponentType::Mirror))
        m_notes.append(u"Removed mirrors"_s);
}

void DesignAdjuster::AdjustSkirting(const QStringList& mandatoryTypes, const QStringList& disabledTypes)
{
    const QString& type = ComponentType::Skirting;
    // The disabled list counts only when the design has skirting, and the mandatory list only when
    // it has none. Skirting removed here is therefore not added again in the same run.
    if (m_design.HasComponentOfType(type)) {
        if (disabledTypes.contains(type) && m_design.RemoveComponentsOfType(type))
            m_notes.append(u"Removed skirting"_s);
    } else if (mandatoryTypes.contains(type)) {
        const ComponentVisualizationPtr skirting = CreateDefaultChoice(type);
        // A product without a skirting component gives null, and the design then stays without
        // one.
        if (skirting && m_design.AddComponent(skirting, true))
            m_notes.append(u"Added mandatory skirting"_s);
    }
}

void DesignAdjuster::RemoveWallSplits()
{
    using namespace DataConstants::CarShape;
    // Splits stay when the product does not set mixableWallFinishes, for the Homelift product, and
    // in wide cars.
    if (!m_product.wallEditor.mixableWallFinishes || m_product.id == DataConstants::ProductId::Homelift ||
        GetShapeKey(m_design.carShape) == ShapeKey::WIDE)
        return;
    for (const QString& id : DataConstants::Components::SideWalls) {
        const ComponentVisualizationPtr wall = m_design.TryGetComponent(id);
        // Walls without panels are passed over, which keeps them out of the notes.
        if (!wall || wall->parts.empty())
            continue;
        // A wall without a finish of its own shows that of its first panel, and must not lose it with the panels.
        wall->finish = QString(wall->Finish());
        wall->parts.clear();
        m_notes.append(u"Removed wall split for "_s + id);
    }
}

void DesignAdjuster::AdjustHandrail(const QStringList& disabledTypes)
{
    const ComponentVisualizationPtr handrail = m_design.TryGetComponentOfType(ComponentType::Handrail);
    if (!handrail)
        return;
    // Checked before the exemption for custom designs, so a handrail without positions is removed
    // from those too. This case is logged at once and not added to the notes.
    if (handrail->positions.isEmpty()) {
        m_design.RemoveComponent(handrail);
        Log::Warning(u"Removed handrail: no positions determined"_s);
        return;
    }
    // A custom design keeps its handrail where it is, even when the type is disabled or the wall
    // is not among the allowed ones.
    if (m_design.isCustomDesign)
        return;

    const QStringList allowed = TransformPosition::GetHandrailPositionsForCarShape(m_design.carShape, m_design.carType);
    // Leaving on an empty list also ensures that allowed.front() exists further down.
    if (allowed.isEmpty() || disabledTypes.contains(ComponentType::Handrail)) {
        m_design.RemoveComponent(handrail);
        m_notes.append(u"Removed handrail"_s);
        return;
    }
    // The copy keeps the iterator below valid, since the note reads it after ChangePositions has
    // altered the handrail.
    const QStringList current = handrail->positions;
    const auto stray = std::ranges::find_if(current, [&](const QString& wall) { return !allowed.contains(wall); });
    // One stray wall is enough to give the handrail the whole allowed list. With P and Q allowed,
    // a handrail on P and R ends up on P and Q, and the note reads R->P.
    if (stray != current.end()) {
        handrail->ChangePositions(allowed);
        m_notes.append(u"Repositioned handrail %1->%2"_s.arg(*stray, allowed.front()));
    }
}

void DesignAdjuster::RemoveUnplacedBufferRail()
{
    const ComponentVisualizationPtr rail = m_design.TryGetComponentOfType(ComponentType::BufferRail);
    if (rail && rail->positions.isEmpty() && m_design.RemoveComponent(rail))
        m_notes.append(u"Removed bufferrail because it had no positions"_s);
}

void DesignAdjuster::AdjustCop()
{
    const ComponentVisualizationPtr cop = m_design.TryGetComponentOfType(ComponentType::COP);
    if (!cop)
        return;
    const std::optional<QString> position =
        Rules::CopPositionCompatiblity::RulesMatchCopPreference(cop->component, m_design);
    // Without a position the step ends here and the COP stays as it is.
    if (!position)
        return;

    const std::vector<GenericComponent> options = m_product.GetComponentsDataComponentsOfType(ComponentType::COP);
    const bool valid = Rules::IsCopValidForDesign(DataStore::Instance(), cop->component, *position);
    const bool listed = FindById(options, cop->component) != nullptr;
    // The NoCop choice stays whatever the two checks say. Any other COP needs both: valid by the
    // rules at this position, and listed in the product's components data.
    const bool mayStay = (valid && listed) || cop->component == DataConstants::Components::NoCop;
    // Replacement applies to custom designs as well; only the repositioning below spares them.
    if (!mayStay) {
        ReportRejectedCop(cop->component, m_product.id, valid, listed);
        m_design.ReplaceDesignComponent(cop, FindReplacementCop());
        m_notes.append(u"Replaced COP"_s);
    } else if (!m_design.isCustomDesign && cop->positions.value(0) != *position) {
        // Written before the change because it reads the old position. A COP without positions
        // yields an empty string from value(0), so it too is moved to a non-empty position.
        m_notes.append(u"Repositioned COP %1->%2"_s.arg(cop->positions.value(0), *position));
        cop->ChangePositions({*position});
    }
}

// Takes the first COP, in the product's order, that has a position and passes the rules there. The
// reasons against the others are gathered on the way and appear only in the exception when none
// fits.
ComponentVisualizationPtr DesignAdjuster::FindReplacementCop() const
{
    QStringList alternatives;
    for (const GenericComponent& option : m_product.GetComponentsDataComponentsOfType(ComponentType::COP)) {
        const std::optional<QString> position =
            Rules::CopPositionCompatiblity::RulesMatchCopPreference(option.id, m_design);
        if (position && Rules::IsCopValidForDesign(DataStore::Instance(), option.id, *position)) {
            return std::make_shared<ComponentVisualization>(option.id, ComponentType::COP,
                                                            IdOrNone(m_product.GetDefaultFinish(option)), *position);
        }
        const QString noPositions = u"No positions available"_s;
        const QStringList validPositions = Rules::CopPositionCompatiblity::GetValidPositions(option.id, m_design);
        // An entry reads, for example, "X: P, Q, Did not pass the rules" when a position was found
        // but the COP was rejected there.
        alternatives.append(u"%1: %2, %3"_s.arg(option.id,
                                                validPositions.isEmpty() ? noPositions : validPositions.join(u", "),
                                                position ? u"Did not pass the rules"_s : noPositions));
    }
    // Also reached when the product lists no COP at all; the list of alternatives is then empty.
    throw Failure(u"NO COP PASSED RULES FOR THE CAR! Alternatives were: \n"_s + alternatives.join(u'\n'));
}

void DesignAdjuster::AdjustSecondCop()
{
    const ComponentVisualizationPtr first = m_design.TryGetComponentOfType(ComponentType::COP);
    if (!first || m_product.businessSpecification.market != DataConstants::Market::ENA ||
        !DataConstants::CarType::TTCTypes.contains(m_design.carType))
        return;

    ComponentVisualizationPtr second = m_design.TryGetComponentOfType(ComponentType::COP2);
    // A second COP of the same component keeps its own position. A missing or different one is
    // rebuilt from the first.
    if (!second || second->component != first->component) {
        const QString position = first->positions.value(0);
        const bool diagonalDoors = m_design.carType == DataConstants::CarType::TTCDiagonal;
        // Type and position are changed on the copy, so the first COP is not affected.
        second = first->CreateCopy();
        second->componentType = ComponentType::COP2;
        second->ChangePositions({diagonalDoors ? TransformPosition::GetCrossPosition(position)
                                               : TransformPosition::GetOppositePosition(position)});
        m_design.ReplaceComponentsOfType(ComponentType::COP2, second);
        m_notes.append(u"Added second COP"_s);
    }
    // Runs for a kept second COP as well, so its finish follows the first in both cases.
    second->finish = first->Finish();
}

void DesignAdjuster::AlignBackWallMiddlePanel()
{
    constexpr int MiddleFollowsRightPanel = 5;
    const ComponentVisualizationPtr wall = m_design.TryGetComponentOfType(ComponentType::WallC);
    if (m_design.backWallPanelingType != MiddleFollowsRightPanel || !wall)
        return;
    const PartPtr right = wall->TryGetPartOfType(ComponentType::WallStructure::C2);
    const PartPtr middle = wall->TryGetPartOfType(ComponentType::WallStructure::CX);
    // Equal finishes end the step early, so no note claims a change.
    if (!right || !middle || middle->finish == right->finish)
        return;
    middle->finish = right->finish;
    m_notes.append(u"Set back wall mid piece to back wall right piece finish"_s);
}

void DesignAdjuster::ReplaceInvalidCeiling()
{
    const ComponentVisualizationPtr old = m_design.TryGetComponentOfType(ComponentType::Ceiling);
    if (!old || RulesController::Instance().EvaluateCeilingValidity(old->component, m_design, m_product))
        return;
    // The old ceiling leaves before the default is chosen, so that choice is made on a design
    // without it. If the product has no default, the design ends up without a ceiling and no note
    // is added. The local pointer keeps the old choice alive for the note.
    m_design.RemoveComponentsOfType(ComponentType::Ceiling);
    if (const ComponentVisualizationPtr ceiling = CreateDefaultChoice(ComponentType::Ceiling)) {
        m_design.AddComponent(ceiling, true);
        m_notes.append(u"Replaced invalid ceiling %1 with %2"_s.arg(old->component, ceiling->component));
    }
}

// These rules get no access to the notes, so what they change does not show in the summary that
// Run logs.
void DesignAdjuster::Complete()
{
    Rules::AddCorrectDoorsToDesign(m_design, m_product);
    Rules::AddCorrectDisplayTypeToDesign(m_design, m_product);
    Rules::AddCorrectLaminateListToDesign(m_design, m_product);
    Rules::AddCorrectButtonsToDesign(m_design, m_product);
}

// The choice gets no positions here, unlike a replacement COP, which is created with one. A
// component without a default finish gets the NoFinish id.
ComponentVisualizationPtr DesignAdjuster::CreateDefaultChoice(const QString& type) const
{
    const ComponentPtr component = m_product.GetDefaultComponent(type, m_design);
    if (!component)
        return nullptr;
    return std::make_shared<ComponentVisualization>(component->id, type,
                                                    IdOrNone(m_product.GetDefaultFinish(component, m_design)));
}

} // namespace Helvard
