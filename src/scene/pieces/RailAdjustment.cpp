/*
 * Finishes handrail poses from the measured bounds of pieces that already stand in the scene. For
 * a body, the gap between its two neighbours is measured, turned into a scale, position and turn
 * on the definition's pose, and then applied to the node. A one-model handrail needs no measuring
 * and only gets the turn for its wall. Both ways end in Repose, which reads the pose, so the pose
 * must be written first.
 */
#include "scene/pieces/RailAdjustment.h"

#include "data/constants/DataConstants.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/ComponentVisualization.h"
#include "data/models/PoseTexts.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "scene/visualization/VisualizationObject.h"

namespace Helvard::AssetDefinitions {

using Visualization::VisualizationObject;
namespace HideGroup = DataConstants::HideGroup;

namespace {

/// A body's pose as a transformation is written: z counts towards the front.
struct Span {
    QVector3D position;
    float degrees = 0;
    float length = 1;
};

// The gap runs between the facing sides of the two pieces, along x on wall C and along z on B and
// D. On wall B, a start whose lowest z is 0.8 and an end whose highest z is -0.6 give a length of
// 1.4 and a pose z of -0.8.
Span MeasureSpan(const MeshDefinition& body, const VisualizationObject& start, const VisualizationObject& end)
{
    const QVector3D anchor = start.SceneNode().WorldPosition();
    const Graphics::Bounds from = start.VisualBounds();
    const Graphics::Bounds to = end.VisualBounds();
    const QString& group = body.HideGroup();

    if (group == HideGroup::C) {
        // Bodies of TR models take their depth from the start piece's front side, the others from
        // its node.
        const float z = body.Component().contains(u"TR") ? from.max.z() : anchor.z();
        return {{from.max.x(), anchor.y(), -z}, 90, to.min.x() - from.max.x()};
    }
    if (group == HideGroup::B)
        return {{anchor.x(), anchor.y(), -from.min.z()}, 0, from.min.z() - to.max.z()};
    if (group == HideGroup::D)
        return {{anchor.x(), anchor.y(), -from.max.z()}, -180, to.min.z() - from.max.z()};
    Log::Error(u"Unknown position for handrail middle piece: "_s + group);
    return {anchor};
}

// Without the reset, a stretch of 2 that is applied twice would come out as 4.
void Repose(VisualizationObject& object)
{
    // The scale step multiplies what it finds.
    object.SceneNode().SetLocalScale({1, 1, 1});
    object.UpdateVisual({.rotation = true, .position = true, .scale = true});
}

} // namespace

void AdjustRailCenter(VisualizationObject& center, const VisualizationObject& start, const VisualizationObject& end)
{
    // In the model's own axes: a body that is reused already lies along its wall.
    const float modelLength = center.VisualBoundsLocal().Size().z();
    if (modelLength <= 0)
        return; // A placeholder for a missing mesh.

    const Span span = MeasureSpan(*center.MeshDefinition(), start, end);
    Data::Transformation& pose = Require(center.MeshDefinition()->transformation, "pose of a handrail body");
    // Only the model's long axis is stretched: a gap of 1.4 with a model 0.7 long gives a scale of
    // 2.
    pose.SetScale(QVector3D(1, 1, span.length / modelLength));
    pose.SetScenePosition(span.position);
    pose.SetSceneRotation(Data::TurnAboutUp(span.degrees));
    Repose(center);
}

void AdjustSinglePieceHandrail(VisualizationObject& singlePiece)
{
    namespace Position = DataConstants::TransformPosition;
    static const QHash<QString, float> turns{{Position::B, -90}, {Position::C, 180}, {Position::D, 90}};

    const MeshDefinition& definition = *singlePiece.MeshDefinition();
    const QString wall = definition.componentVisualization->positions.value(0);
    if (!turns.contains(wall))
        Log::Error(u"Unknown position for single piece handrail"_s);
    Data::Transformation& pose = Require(definition.transformation, "pose of a handrail");
    // A wall that is not in the table has been logged above and gets a turn of 0, the hash's
    // default.
    pose.SetSceneRotation(Data::TurnAboutUp(turns.value(wall)));
    pose.SetScale(QVector3D(1, 1, 1));
    Repose(singlePiece);
    Log::Info(u"Adjusted single piece handrail rotation"_s);
}

void AdjustRailFixing(const VisualizationObject& /*fixing*/)
{
    Log::Info(u"Fixing"_s);
}

} // namespace Helvard::AssetDefinitions
