#pragma once

#include <QString>

#include <variant>

namespace Helvard::Content {

/// https://<host>/#/share/<id>, or an edit link whose last segment is too long for an article code.
struct SharedDesignLink {
    QString designId;

    bool operator==(const SharedDesignLink&) const = default;
};

/// https://<host>/#/edit/<country>/<product>/<article code>
struct PredesignLink {
    /// ISO alpha-3, in any case.
    QString countryCode;
    QString productId;
    QString sapId;

    bool operator==(const PredesignLink&) const = default;
};

/// Empty for a link of neither form.
using DeepLink = std::variant<std::monostate, SharedDesignLink, PredesignLink>;

/// Throws `Failure` for a link that lacks a segment of its form, or leaves one empty.
DeepLink ParseDeepLink(const QString& link);

} // namespace Helvard::Content
