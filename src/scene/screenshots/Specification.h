#pragma once

#include "data/store/IDataContext.h"

#include <QString>

#include <vector>

namespace Helvard {

struct SpecificationLine {
    QString componentType;
    QString label;
    QString text;
};

/// The translated texts of a specification card.
struct Specification {
    QString productName;
    QString productDescription;
    QString designName;
    /// Only those that are shown.
    std::vector<SpecificationLine> lines;

    /// For the current design and the selected product; what is missing of the two stays empty.
    static Specification Of(const Data::IDataContext& data);
    /// For a design that is not the current one, with the selected product.
    static Specification Of(const Data::IDataContext& data, const Data::Design& design);
};

/// The one name of a design, wherever it is shown or proposed: the user's own name for their design, or "theme, name"
/// for a predesign and whatever the user has changed of it, translated. `product` is the design's, for its theme;
/// without it a predesign's theme is named by its key.
QString DisplayName(const Data::Design& design, const Data::Product* product);

} // namespace Helvard
