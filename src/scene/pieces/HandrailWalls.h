#pragma once

#include "data/definitions/HandrailPiece.h"
#include "rules/questions/RuleAnswers.h"

#include <QString>
#include <QStringList>
#include <QVector3D>

#include <vector>

/// The forms that a handrail takes on each wall. The offsets in here are those that the piece models are built for.
namespace Helvard::AssetDefinitions {

/// What decides the form of a handrail, apart from its runs.
struct HandrailSite {
    QString model;         ///< The handrail's component id.
    QStringList positions; ///< The handrail's walls.
    QStringList copPositions;
    QString glassId; ///< The glass wall's component id; empty without one.
    QStringList glassPositions;
    float width = 0; ///< Of the car, in metres.
    float depth = 0;

    /// Whether the model can turn a corner, and no COP stands in the way at `cornerCopPosition`.
    bool CanTurnPast(const QString& cornerCopPosition) const;
    bool HasFullHeightGlassAt(const QString& one, const QString& other) const;
    /// The piece that takes a rail from a side wall onto the back wall.
    const QString& CornerEndPiece() const;

    /// The id of a piece that a side wall has once: "D_A1_TQ81_CORNER".
    QString WallPieceId(const QString& wall, const QString& name) const;
    /// The id of a piece that each run of a side wall has: "D_A1_0_TQ81_START".
    QString RunPieceId(const QString& wall, std::size_t run, const QString& name) const;
};

/// How a piece stands.
struct Facing {
    float degrees = 0;     ///< About up.
    bool mirrored = false; ///< Along its own x.
};

/// Collects the pieces of one wall.
class HandrailPieceList {
public:
    explicit HandrailPieceList(QString hideGroup) : m_hideGroup(std::move(hideGroup)) {}

    /// The reference is good until the next piece is added.
    HandrailPiece& Add(const QString& kind, QVector3D position, Facing facing, const QString& id);
    void AddBody(const QString& kind, const QString& fromId, const QString& toId, const QString& id);

    std::vector<HandrailPiece> Take() { return std::move(m_pieces); }

private:
    QString m_hideGroup;
    std::vector<HandrailPiece> m_pieces;
};

/// How far a middle cap sits above the rail's height, in metres.
constexpr float CapLift = 0.02F;

std::vector<HandrailPiece> LayOutWallB(const HandrailSite& site, const std::vector<Data::RailData>& runs);
std::vector<HandrailPiece> LayOutWallC(const HandrailSite& site, const std::vector<Data::RailData>& runs);
std::vector<HandrailPiece> LayOutWallD(const HandrailSite& site, const std::vector<Data::RailData>& runs);

} // namespace Helvard::AssetDefinitions
