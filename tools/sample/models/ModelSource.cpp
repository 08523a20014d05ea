/*
 * Builds the JSON fragments that the model builders share, with positions in centimetres and turns
 * as radians about the vertical, each written as three number texts.
 */
#include "sample/models/ModelSource.h"

#include "sample/range/Components.h"

#include <QtMath>

namespace Helvard::Sample {

Document MeshRecord(const QString& component, const Document& fields)
{
    Document record = {{"component", Document::array({component})}};
    // For a key in both, the caller's value replaces the one above.
    record.update(fields);
    return record;
}

Document VectorTexts(QVector3D vector)
{
    return Document::array({QString::number(vector.x()), QString::number(vector.y()), QString::number(vector.z())});
}

Document PositionTexts(QVector3D metres)
{
    return VectorTexts(metres / Centimetre);
}

Document TurnTexts(float degrees)
{
    return VectorTexts(AxisY * qDegreesToRadians(degrees));
}

} // namespace Helvard::Sample
