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

/// The user's own name for a design, or the translated name of a predesign.
QString DisplayName(const Data::Design& design);

} // namespace Helvard
