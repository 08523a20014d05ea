#pragma once

#include "sample/geometry/Geometry.h"
#include "sample/range/DataFile.h"

#include <QString>

#include <vector>

namespace Helvard::Sample {

/// One node of a model file, and what product documents say about it.
struct Piece {
    QString name;
    Geometry geometry;
    /// Its mesh records, without id, name and shape. A record without `finish` wears the finish that the user chose.
    std::vector<Document> records;
    /// It has light-map coordinates.
    bool lit = false;
    /// The node's position. The geometry stays where it is.
    QVector3D origin = {};
    /// Fields for its mesh materials.
    Document material = Document::object();
    /// The slot that holds a shadow cast on the wall, which wears no finish; 0 for none.
    int shadowSlot = 0;
};

/// One model file.
struct ModelSource {
    QString name;
    /// Empty for a model that serves every car shape.
    QString shape;
    std::vector<Piece> pieces;

    /// The app finds models and nodes by name alone, so those of different shapes must differ.
    [[nodiscard]] QString Qualified(const QString& part) const { return shape.isEmpty() ? part : part + u'_' + shape; }
    [[nodiscard]] QString Id() const { return Qualified(name); }
    [[nodiscard]] QString Path() const { return u"models/"_s + Id() + u".glb"_s; }
};

/// A mesh record for a component, with further `fields`.
Document MeshRecord(const QString& component, const Document& fields = Document::object());

/// A vector as the catalogue writes it: three number texts.
Document VectorTexts(QVector3D vector);
/// A position, given in metres, as the catalogue writes it.
Document PositionTexts(QVector3D metres);
/// A turn about the vertical, given in degrees, as the catalogue writes it.
Document TurnTexts(float degrees);

} // namespace Helvard::Sample
