#pragma once

#include "data/Forward.h"
#include "data/definitions/MeshDefinition.h"
#include "data/models/ScenePiece.h"
#include "rules/questions/RuleAnswers.h"

#include <QString>

namespace Helvard::AssetDefinitions {

/// The start, body or end of one buffer-rail run on wall "B", "C" or "D". The body's model is one metre long and is
/// stretched; the end is the start's model mirrored. Throws on an unknown car shape.
MeshDefinitionPtr CreateBufferRailPiece(const Data::Design& design, const MeshDefinition& baseDefinition,
                                        const QString& wallPosition, Data::ScenePiece piece, const Data::RailData& run);

} // namespace Helvard::AssetDefinitions
