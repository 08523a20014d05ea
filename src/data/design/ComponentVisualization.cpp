/*
 * Holds one choice of a design, that is a component with its type, finish, positions and parts,
 * and links it to the choices at its sockets and to its parent. The finish may sit on the choice
 * itself or on its parts, and Finish settles which one counts. The hash covers the choice,
 * everything attached below it and the chain of parents above, so a change anywhere along these
 * paths shows in it.
 */
#include "data/design/ComponentVisualization.h"

#include "data/IDesignRules.h"
#include "data/IHelvardHashable.h"
#include "data/constants/DataConstants.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <utility>

namespace Helvard::Data {
namespace {

/// The hash without the parent's share, which the choices at the sockets would otherwise chase in a circle.
HashFold FoldDownwards(const ComponentVisualization& choice)
{
    constexpr std::int32_t Seed = 963416390;
    HashFold fold(Seed);
    // Takes the finish field as it is, not the result of Finish; the finishes of the parts come in
    // with the parts below.
    fold.AddAsStored(choice.component).AddAsStored(choice.componentType).AddAsStored(choice.finish);
    fold.Add(choice.positions);
    for (const PartPtr& part : choice.parts)
        fold.Add(*part);
    // Calls itself for what hangs at the sockets, so each attached choice must be non-null and the
    // attachments must not form a loop.
    for (const auto& [socket, attached] : choice.socketVisualizationPairs)
        fold.Add(FoldDownwards(*attached).Value());
    return fold;
}

} // namespace

ComponentVisualization::ComponentVisualization(QString component, QString componentType, QString finish,
                                               const QString& defaultPosition)
    : component(std::move(component)), componentType(std::move(componentType)), finish(std::move(finish))
{
    // An empty default leaves the list empty instead of adding one position with no name.
    if (!defaultPosition.isEmpty())
        positions.append(defaultPosition);
}

ComponentVisualization::ComponentVisualization(QString component, QString componentType, QString finish,
                                               QStringList positions, std::vector<PartPtr> parts)
    : component(std::move(component)), componentType(std::move(componentType)), finish(std::move(finish)),
      positions(std::move(positions)), parts(std::move(parts))
{
}

const ComponentVisualizationPtr& ComponentVisualization::Undefined()
{
    // One shared object for all callers; CreateUndefinedComponentVisualization gives a separate
    // one that may be changed.
    static const ComponentVisualizationPtr undefined = CreateUndefinedComponentVisualization();
    return undefined;
}

ComponentVisualizationPtr ComponentVisualization::CreateUndefinedComponentVisualization()
{
    return std::make_shared<ComponentVisualization>(DataConstants::GeneralComponent, u""_s,
                                                    DataConstants::Finish::NoFinish);
}

std::vector<PartPtr> ComponentVisualization::CreatePanelParts(const QString& wall, const QString& finish)
{
    std::vector<PartPtr> panels;
    for (const QString& panel : DataConstants::ComponentType::WallStructure::GetWallPanelNames(wall))
        panels.push_back(std::make_shared<Part>(panel, finish));
    return panels;
}

ComponentVisualizationPtr ComponentVisualization::CreateCopy() const
{
    // The copy stores the settled finish: an empty finish with a first part in "F1" becomes "F1"
    // in the copy. The part list is copied but the Part objects are shared, so editing a part
    // shows in both. Socket attachments and the parent are not carried over.
    return std::make_shared<ComponentVisualization>(component, componentType, Finish(), positions, parts);
}

const QString& ComponentVisualization::Finish() const
{
    // The choice's own finish wins. Only when it is empty does the first part speak for all, even
    // if later parts differ. The reference points into this object or that part, so it must not
    // outlive them.
    return finish.isEmpty() && !parts.empty() ? parts.front()->finish : finish;
}

void ComponentVisualization::ChangePositions(QStringList newPositions)
{
    positions = std::move(newPositions);
}

PartPtr ComponentVisualization::TryGetPartOfType(const QString& partType) const
{
    // With two parts of the same type the first one is returned.
    const auto match = std::ranges::find(parts, partType, &Part::type);
    return match == parts.end() ? nullptr : *match;
}

ComponentVisualizationPtr ComponentVisualization::CreatePartVisualization(const QString& partType) const
{
    // The result carries the part's finish under the whole component's id and type, without
    // positions, parts or attachments.
    if (const PartPtr part = TryGetPartOfType(partType))
        return std::make_shared<ComponentVisualization>(component, componentType, part->finish);
    Log::Error(u"Could not find part %1 from %2"_s.arg(partType, component));
    return nullptr;
}

bool ComponentVisualization::IsFinishValid(const Product& targetProduct) const
{
    return IDesignRules::Current().IsComponentVisualizationFinishValid(*this, targetProduct);
}

std::int32_t ComponentVisualization::Hash() const
{
    HashFold fold = FoldDownwards(*this);
    // The parent's hash already contains this choice through its sockets. FoldDownwards leaves
    // parents out, so the climb goes only upwards and ends at the choice without one. A parent
    // that no longer exists adds nothing.
    if (const ComponentVisualizationPtr holder = parent.lock())
        fold.Add(holder->Hash());
    return fold.Value();
}

QString ComponentVisualization::ToString() const
{
    // Prints the stored finish, so the last field is blank when only the parts have one;
    // GetLongDescription adds those.
    return u"%1 | %2 | %3"_s.arg(component, componentType, finish);
}

QString ComponentVisualization::GetLongDescription() const
{
    QStringList texts{ToString()};
    for (const PartPtr& part : parts)
        texts.append(part->ToString());
    return texts.join(u" | "_s);
}

} // namespace Helvard::Data
