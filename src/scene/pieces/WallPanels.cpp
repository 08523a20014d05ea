/*
 * Cuts a wall definition into one definition for each of its parts. For home lifts, the parts of
 * walls B and D are first reduced by one, then each remaining part gets its own mesh record, name
 * and link to the wall. The joint positions are worked out once and go into every panel, before
 * its hash is updated.
 */
#include "scene/pieces/WallPanels.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/models/PoseTexts.h"
#include "platform/core/Failure.h"
#include "rules/placement/PanelGaps.h"

#include <algorithm>

namespace Helvard::AssetDefinitions {

namespace ComponentType = DataConstants::ComponentType;

namespace {

// The middle part keeps its type and place but takes the last part's finish: finishes 1, 2, 3
// become 1, 3.
void MergeLastIntoMiddle(std::vector<PartDefinition>& parts, const QString& middleType, const QString& lastType)
{
    const auto middle = std::ranges::find(parts, middleType, &PartDefinition::type);
    const auto last = std::ranges::find(parts, lastType, &PartDefinition::type);
    if (middle == parts.end() || last == parts.end())
        throw Failure(u"A split wall of a home lift needs the parts %1 and %2"_s.arg(middleType, lastType));
    middle->materialDefinition = last->materialDefinition;
    // Must follow the copy above, because erasing invalidates the iterator to the last part.
    parts.erase(last);
}

/// The rules can move a wall's joints while nothing about the wall itself changes; its panels must then be cut anew.
QString JointsText(const MeshDefinition& wall, const Data::Design& design)
{
    QStringList joints;
    for (const auto& [kind, position] : Data::Rules::GetPanelGapPositions(design, wall))
        joints.append(Data::FloatText(position.x()));
    return joints.join(u' ');
}

} // namespace

std::vector<MeshDefinitionPtr> CreateWallPanels(const MeshDefinitionPtr& wall, const Data::Design& design)
{
    namespace Structure = ComponentType::WallStructure;
    // A copy, so that merging leaves the wall's own parts untouched.
    std::vector<PartDefinition> parts = wall->partDefinitions;
    if (design.Product() == DataConstants::ProductId::Homelift) {
        if (wall->ComponentType() == ComponentType::WallB)
            MergeLastIntoMiddle(parts, Structure::BX, Structure::B2);
        else if (wall->ComponentType() == ComponentType::WallD)
            MergeLastIntoMiddle(parts, Structure::DX, Structure::D2);
    }

    const QString joints = JointsText(*wall, design);
    std::vector<MeshDefinitionPtr> panels;
    for (const PartDefinition& part : parts) {
        // The id is extended below; on a shared mesh record, the suffixes would pile up from panel
        // to panel.
        auto mesh = std::make_shared<Data::Mesh>(*wall->mesh);
        mesh->id += u'-' + part.type;
        const MeshDefinitionPtr& panel = panels.emplace_back(wall->CreateForPart(part, std::move(mesh)));
        panel->partName = part.type;
        panel->parentDefinition = wall;
        panel->extraIdentifier = joints;
        panel->UpdateHelvardHash();
    }
    return panels;
}

} // namespace Helvard::AssetDefinitions
