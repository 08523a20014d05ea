#pragma once

#include "data/Forward.h"

#include <QString>
#include <QStringList>

/// What the rules read from designs, products and the shared data. Each `Require` throws `Failure` when there is
/// nothing to give; its result lives as long as its source holds it.
namespace Helvard::Data::DesignLookups {

ComponentVisualization& RequireChoice(const Design& design, const QString& componentType);
const Finish& RequireFinish(const Product& product, const QString& finishId);
const Design& RequireCurrentDesign(const IDataContext& context);
const Product& RequireSelectedProduct(const IDataContext& context);
/// The design's own product, among those of the data store.
const Product& RequireProductOf(const Design& design);

/// Of the first choice of the type; empty without one.
QString ComponentOf(const Design& design, const QString& componentType);
QString FinishOf(const Design& design, const QString& componentType);
QStringList PositionsOf(const Design& design, const QString& componentType);

int PartCount(const ComponentVisualization& choice);

/// The material family of a finish; empty when it has none or the product lacks the finish.
QString FirstMaterialOf(const Product& product, const QString& finishId);

/// Whether the car has a door in wall C as well.
bool IsThroughCar(const Design& design);

} // namespace Helvard::Data::DesignLookups
