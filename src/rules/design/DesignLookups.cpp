/*
 * Reads choices, finishes and products through null-checked pointers, with two ways to treat an
 * absent one. The Require functions turn it into a Failure that names what was sought, for callers
 * that cannot go on, while the others give an empty value that callers must allow for.
 */
#include "rules/design/DesignLookups.h"

#include "data/catalogue/Product.h"
#include "data/constants/CarTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"

namespace Helvard::Data::DesignLookups {

// The choice can be changed through the result even though the design is const, and such a change
// shows in the design itself.
ComponentVisualization& RequireChoice(const Design& design, const QString& componentType)
{
    if (const ComponentVisualizationPtr choice = design.TryGetComponentOfType(componentType))
        return *choice;
    throw Failure(u"Design %1 has no choice of type %2"_s.arg(design.id, componentType));
}

const Finish& RequireFinish(const Product& product, const QString& finishId)
{
    if (const FinishPtr finish = product.FindFinish(finishId))
        return *finish;
    throw Failure(u"Product %1 has no finish %2"_s.arg(product.id, finishId));
}

const Design& RequireCurrentDesign(const IDataContext& context)
{
    if (const DesignPtr design = context.CurrentDesign())
        return *design;
    throw Failure(u"There is no current design"_s);
}

const Product& RequireSelectedProduct(const IDataContext& context)
{
    if (const ProductPtr product = context.SelectedProduct())
        return *product;
    throw Failure(u"No product is selected"_s);
}

// Goes by the product id in the design and asks the shared data store, so the result may differ
// from the context's selected product.
const Product& RequireProductOf(const Design& design)
{
    if (const ProductPtr product = DataStore::Instance().FindProduct(design.Product()))
        return *product;
    throw Failure(u"Product %1 of design %2 is not loaded"_s.arg(design.Product(), design.id));
}

QString ComponentOf(const Design& design, const QString& componentType)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(componentType);
    return choice ? choice->component : QString();
}

QString FinishOf(const Design& design, const QString& componentType)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(componentType);
    return choice ? choice->Finish() : QString();
}

QStringList PositionsOf(const Design& design, const QString& componentType)
{
    const ComponentVisualizationPtr choice = design.TryGetComponentOfType(componentType);
    return choice ? choice->positions : QStringList();
}

int PartCount(const ComponentVisualization& choice)
{
    return static_cast<int>(choice.parts.size());
}

QString FirstMaterialOf(const Product& product, const QString& finishId)
{
    const FinishPtr finish = product.FindFinish(finishId);
    // value(0) gives an empty string for a finish without materials, where plain indexing would be
    // out of range.
    return finish ? finish->materials.value(0) : QString();
}

bool IsThroughCar(const Design& design)
{
    // Decided by the car type alone; the doors in the design are not looked at.
    return DataConstants::CarType::TTCTypes.contains(design.carType);
}

} // namespace Helvard::Data::DesignLookups
