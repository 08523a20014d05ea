#pragma once

#include "sample/range/Range.h"

#include <map>

/// The JSON that the back end serves, made from the range.
namespace Helvard::Sample {

/// Its `lastUpdated` is made from its content, so that it changes exactly when the product does.
Document ProductDocument(const Range& range, const ProductSpec& product);

/// The product's entry in a country's list.
Document ProductHeader(const ProductSpec& product);

/// Adds `components`, their categories and families, and `componentsData`.
void AddOptions(Document& document, const Range& range, const ProductSpec& product);

/// Adds `models`, `mirrors`, `transformations`, and the materials and textures of the car itself.
void AddVisuals(Document& document, const Range& range, const ProductSpec& product);

/// The predesign `id` as `product` has it: in its own shape if the product offers that, else in the product's first.
Document Predesign(const Range& range, const ProductSpec& product, const QString& id);

/// The choices that the short form of "designs.json" stands for.
Document Choices(const Range& range, const Document& shortForm);

/// The rules file of every release, by release id.
std::map<QString, Document> RuleFiles(const Range& range);

/// The colour of the light that a lamp finish gives, as "#rrggbb".
QString LightTint(const Range& range, const QString& lamp);

} // namespace Helvard::Sample
