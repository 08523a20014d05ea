/*
 * Resolves a predesign from its short form to the full component choices for one product.
 * `Predesign` layers the base, the design and the product's own choices, and `Choices` then turns
 * each slot's value into one entry.
 */
#include "data/constants/ComponentTypes.h"
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"

#include <algorithm>

namespace Helvard::Sample {
namespace {

/// A list of three finishes makes a panelled wall.
Document PanelledWall(const QString& wall, const Document& finishes)
{
    const QStringList panels = DataConstants::ComponentType::WallStructure::GetWallPanelNames(wall);
    Document choice = {{"finish", finishes.at(0)}};
    // The finishes A, B and C go to panels 0, 1 and 2, and A is also the finish of the wall
    // itself. More panels than finishes make `at` throw.
    for (qsizetype index = 0; index < panels.size(); ++index)
        choice["parts"].push_back({{"type", panels[index]}, {"finish", finishes.at(size_t(index))}});
    return choice;
}

Document Choice(Document choice, const Document& shortForm)
{
    // A string is the finish alone, and an object overrides fields of the slot's template. A list
    // needs a template that names a `component`.
    if (shortForm.is_string())
        choice["finish"] = shortForm;
    else if (shortForm.is_array())
        choice.update(PanelledWall(choice.at("component").get<QString>(), shortForm));
    else
        choice.update(shortForm);
    return choice;
}

const Document& Find(const Document& designs, const QString& id)
{
    const auto design = std::find_if(designs.begin(), designs.end(), [&](const Document& candidate) {
        return candidate.at("id").get<QString>() == id;
    });
    if (design == designs.end())
        throw Failure(u"There is no predesign "_s + id);
    return *design;
}

} // namespace

Document Choices(const Range& range, const Document& shortForm)
{
    Document choices = Document::array();
    for (const auto& [slot, value] : shortForm.items())
        choices.push_back(Choice(range.designs.at("slots").at(slot), Expanded(value, range.designs.at("shared"))));
    return choices;
}

Document Predesign(const Range& range, const ProductSpec& product, const QString& id)
{
    Document design = range.designs.at("base");
    // Later layers win. In a merge patch a null removes the key, and a list replaces the earlier
    // one whole.
    design.merge_patch(Find(range.designs.at("designs"), id));
    design["choices"].merge_patch(product.designChoices);

    const QString ownShape = design.at("carShape");
    // The fallback needs a product with at least one shape.
    const QString shape = product.shapes.contains(ownShape) ? ownShape : product.shapes.first();
    const Document picture = {{"url", ContentPaths::DesignPicture(product.id, id)}};
    design.update({{"name", u"design-"_s + id},
                   {"translationKey", u"design-"_s + id},
                   {"product", product.id},
                   {"carShape", shape},
                   {"image", picture},
                   {"mobileImage", picture},
                   {"components", Choices(range, design.at("choices"))}});
    design.erase("choices");
    return design;
}

} // namespace Helvard::Sample
