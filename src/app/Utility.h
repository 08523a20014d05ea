#pragma once

#include <QQuaternion>
#include <QString>
#include <QVector3D>

namespace Helvard::Utility {

/// A placement in the scene.
struct PosRotScale {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

/// "DesignView" becomes "Design View". With `preserveAcronyms` an acronym is a word too: "ARView" becomes "AR View".
QString AddSpacesToSentence(const QString& text, bool preserveAcronyms);

/// Density-independent pixels as the screen's logical ones.
float DPtoPixels(float dp);

QVector3D RotateAround(const QVector3D& point, const QVector3D& pivot, const QQuaternion& rotation);

} // namespace Helvard::Utility
