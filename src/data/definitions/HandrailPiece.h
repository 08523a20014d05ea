#pragma once

#include <QQuaternion>
#include <QString>
#include <QVector3D>

namespace Helvard::AssetDefinitions {

/// The ids of the two pieces between which a body is stretched.
struct HandrailConnection {
    QString fromId;
    QString toId;

    QString ToString() const { return QStringLiteral("%1 <-> %2").arg(fromId, toId); }
};

/// One of the small models that a handrail is put together from, with its pose as the rail rules count it.
struct HandrailPiece {
    QString piece;      ///< Which model: a `DataConstants::Piece` name.
    QVector3D position; ///< Metres.
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
    HandrailConnection connect; ///< Bodies only.
    QString id;
    QString hideGroup;
    QString componentType;

    QString ToString() const { return QStringLiteral("%1 | %2 | %3").arg(hideGroup, id, piece); }
};

} // namespace Helvard::AssetDefinitions
