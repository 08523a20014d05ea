/*
 * Answers the questions that decide a handrail's form, builds piece ids and gathers one wall's
 * pieces. HandrailSite only reads its own fields, while HandrailPieceList keeps pieces in the
 * order they are added and stamps its hide group on each. A body names its two end pieces by id.
 */
#include "scene/pieces/HandrailWalls.h"

#include "data/constants/DataConstants.h"
#include "data/models/PoseTexts.h"

namespace Helvard::AssetDefinitions {

namespace Components = DataConstants::Components;

bool HandrailSite::CanTurnPast(const QString& cornerCopPosition) const
{
    return model.contains(u"TR") && !copPositions.contains(cornerCopPosition);
}

bool HandrailSite::HasFullHeightGlassAt(const QString& one, const QString& other) const
{
    return (glassId == Components::DefaultGlassCWall || glassId == Components::DefaultGlassCWallSolvik) &&
           (glassPositions.contains(one) || glassPositions.contains(other));
}

const QString& HandrailSite::CornerEndPiece() const
{
    // Solvik glass is full height too, yet it gets the plain end piece.
    return glassId == Components::DefaultGlassCWall ? DataConstants::Piece::CORNER_END_FHT
                                                    : DataConstants::Piece::CORNER_END;
}

QString HandrailSite::WallPieceId(const QString& wall, const QString& name) const
{
    // Several COP positions run together without a separator; with none, that part stays empty but
    // keeps its underscore: D__TQ81_CORNER.
    return QStringList{wall, copPositions.join(QString()), model, name}.join(u'_');
}

QString HandrailSite::RunPieceId(const QString& wall, std::size_t run, const QString& name) const
{
    return QStringList{wall, copPositions.join(QString()), QString::number(run), model, name}.join(u'_');
}

HandrailPiece& HandrailPieceList::Add(const QString& kind, QVector3D position, Facing facing, const QString& id)
{
    HandrailPiece& piece = m_pieces.emplace_back();
    piece.piece = kind;
    piece.position = position;
    piece.rotation = Data::TurnAboutUp(facing.degrees);
    piece.scale.setX(facing.mirrored ? -1 : 1);
    piece.id = id;
    piece.hideGroup = m_hideGroup;
    return piece;
}

void HandrailPieceList::AddBody(const QString& kind, const QString& fromId, const QString& toId, const QString& id)
{
    // The pose stays at its defaults here, since a body depends on where its two ends stand.
    Add(kind, {}, {}, id).connect = {fromId, toId};
}

} // namespace Helvard::AssetDefinitions
