/*
 * Takes one finish out of a design by giving each choice and part that wears it another.
 * FallbackFinish picks the replacement in order: the finish in the baseline design, the product's
 * default for the component, then NoFinish. Choices and parts are edited in place.
 */
#include "data/design/FinishReversion.h"

#include "data/catalogue/Product.h"
#include "data/constants/FinishKeys.h"
#include "data/design/Design.h"

namespace Helvard::Data {
namespace {

/// `partType` is empty for the choice itself. Empty when the baseline says nothing about the choice.
QString BaselineFinish(const Design& design, const Product& product, const ComponentVisualization& choice,
                       const QString& partType)
{
    const DesignPtr baseline = product.FindDesign(design.baselineId);
    const ComponentVisualizationPtr original = baseline ? baseline->TryGetComponent(choice.component) : nullptr;
    if (!original)
        return {};
    // A part type that the original choice lacks falls back to that choice's own finish, as does a
    // part without a type.
    const PartPtr part = partType.isEmpty() ? nullptr : original->TryGetPartOfType(partType);
    return part ? part->finish : original->Finish();
}

QString FallbackFinish(const Design& design, const Product& product, const ComponentVisualization& choice,
                       const QString& partType)
{
    const QString original = BaselineFinish(design, product, choice, partType);
    // A baseline finish counts only if the product still finds it; otherwise the default is used.
    FinishPtr finish = original.isEmpty() ? nullptr : product.FindFinish(original);
    if (!finish)
        finish = product.GetDefaultFinish(product.FindComponent(choice.component), design);
    return finish ? finish->id : DataConstants::Finish::NoFinish;
}

} // namespace

bool RevertFinish(Design& design, const Product& product, const QString& finishId)
{
    bool changed = false;
    for (const ComponentVisualizationPtr& choice : design.components) {
        // The stored finish is compared, not the resolved one. A choice that takes its finish from
        // its first part keeps its empty field and changes through that part below.
        if (choice->finish == finishId) {
            choice->finish = FallbackFinish(design, product, *choice, {});
            changed = true;
        }
        for (const PartPtr& part : choice->parts) {
            if (part->finish == finishId) {
                part->finish = FallbackFinish(design, product, *choice, part->type);
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace Helvard::Data
