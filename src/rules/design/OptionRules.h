#pragma once

#include "data/Forward.h"

#include <QString>

/// Which options a design may take.
namespace Helvard::Data::Rules {

/// The finish that a handrail falls back to when the product has it.
inline const QString HandrailFinishFallback = QStringLiteral("F");

// What the rules service says of an option for the context's current design.

bool IsCopValidForDesign(const IDataContext& dataContext, const QString& copId, const QString& copPlacement);
bool IsShapeValidForDesign(const IDataContext& dataContext, const QString& shape);
bool IsCeilingFinishValidForDesign(const IDataContext& dataContext, const QString& finishId);
bool IsLightValidForDesign(const IDataContext& dataContext, const QString& lightId);
bool IsSkirtingFinishValidForDesign(const IDataContext& dataContext, const QString& finishId);
bool IsCopFinishValidForDesign(const IDataContext& dataContext, const QString& finishId, const GenericComponent& cop,
                               const QString& position);
bool IsHandrailFinishValidForDesign(const IDataContext& dataContext, const QString& handrailId,
                                    const QString& finishId);

/// The laminate list that joins panels of the finish, or "GAP" for open joints; null when the rule names neither.
QString GetListForFinish(const QString& finish, const Product& product);
bool IsLaminateListFinish(const QString& finish, const Product& product);

/// False, after an error line, for a side or back wall whose finish is neither offered by a wall material nor one of
/// the user's own.
bool IsComponentVisualizationFinishValid(const ComponentVisualization& vis, const Product& product);

/// Whether the handrail editor offers the model.
bool IsValidHandrail(const QString& id);

/// The type of the wall that carries a single handrail.
QString GetHandrailWallComponentType(const QString& carShape);

/// Whether the front wall takes the COP's finish. False for a COP that the design or the product lacks.
bool DoesCOPControlAWallFinish(const Design& design, const Product& product);

/// Whether mirrors fit the back wall.
bool DesignCanHaveMirrors(const Design& design, const Product& product);

} // namespace Helvard::Data::Rules
