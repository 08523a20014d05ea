/*
 * Turns a request into an answer and keeps nothing between requests. `Route` cuts the path into
 * decoded segments, checks the credentials of paths under "api", then walks the table for GET or
 * POST. The first endpoint whose pattern fits gets a `Call`, with a catalogue and an inbox made
 * for that one request.
 */
#include "server/Router.h"

#include "platform/core/Text.h"
#include "server/CatalogueFolder.h"
#include "server/Inbox.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

namespace Helvard::Server {
namespace {

/// A request whose path fits a route.
struct Call {
    // Only a reference: a `Call` must not outlive the request that was given to `Route`.
    const Request& request;
    CatalogueFolder catalogue;
    Inbox inbox;
    QUrlQuery query;
    /// The segments that stand for the route's "*".
    QStringList names;

    // Only the exact word "true" counts. A missing parameter reads as an empty string and so gives
    // the ordinary lists.
    bool IsMarine() const { return query.queryItemValue(u"marine"_s) == u"true"; }
    // The default decoding would leave a sequence such as "%25" as it is.
    QString LastUpdated() const { return query.queryItemValue(u"lastUpdated"_s, QUrl::FullyDecoded); }
    Answer List(const char* name) const { return catalogue.ReferenceList(QString::fromLatin1(name)); }
    Answer Keep(Inbox::Kind kind) const { return inbox.Keep(kind, request.body); }
};

// A "*" stands for exactly one segment. Paths have no slash at either end, because `Match` splits
// them with empty parts kept. An answer is a plain function pointer, so its lambda cannot capture;
// what it needs has to come through `Call`.
struct Endpoint {
    const char* path;
    Answer (*answer)(const Call&);
};

Answer Alive(const Call&)
{
    return {Ok, R"("OK")"};
}

// Serves only patterns with a "*", since it reads the first name unchecked.
Answer Package(const Call& call)
{
    return call.catalogue.Package(call.names[0], call.request.entityTag);
}

// clang-format off
const std::vector<Endpoint> GetEndpoints{
    {"api/public/check", Alive},
    {"api/public/frontline/version/mobile", [](const Call& c) { return c.catalogue.Version(); }},
    {"api/public/data/product-families", [](const Call& c) { return c.List("product-families"); }},
    {"api/public/data/building-types", [](const Call& c) { return c.List(c.IsMarine() ? "vessel-types" : "building-types"); }},
    {"api/public/data/roles", [](const Call& c) { return c.List(c.IsMarine() ? "marine-roles" : "roles"); }},
    {"api/public/data/component-translations", [](const Call& c) { return c.List("component-translations"); }},
    {"api/public/data/all-countries", [](const Call& c) { return c.List("marine-countries"); }},
    {"api/public/frontline/domain_data", [](const Call& c) { return c.List("domaininfo"); }},
    {"api/public/frontline/countries", [](const Call& c) { return c.List("countries"); }},
    {"api/public/frontline/*/available/mobile", [](const Call& c) { return c.catalogue.ProductList(c.names[0]); }},
    {"api/public/package/*/*/mobile", [](const Call& c) { return c.catalogue.Product(c.names[0], c.names[1], c.LastUpdated()); }},
    {"api/public/translation/*/languages/mobile", [](const Call& c) { return c.catalogue.Languages(); }},
    {"api/public/translation/*", [](const Call& c) { return c.catalogue.Translation(c.names[0], c.LastUpdated()); }},
    {"api/public/predesign/*", [](const Call& c) { return c.inbox.Design(c.names[0]); }},
    {"mobileApp/connection", Alive},
    {"mobileApp/Android/*", Package},
    {"mobileApp/iOS/*", Package},
    {"*", [](const Call& c) { return c.catalogue.Rules(c.names[0]); }},
};

// Searched instead of the GET table, not after it: a GET for one of these paths ends as
// `NotFound`.
const std::vector<Endpoint> PostEndpoints{
    {"api/public/predesign", [](const Call& c) { return c.Keep(Inbox::Kind::Design); }},
    {"api/public/contact", [](const Call& c) { return c.Keep(Inbox::Kind::Contact); }},
    {"api/public/logs/error/mobile", [](const Call& c) { return c.Keep(Inbox::Kind::Error); }},
};
// clang-format on

/// Decoded. Nothing when one of them could not be a file's name.
std::optional<QStringList> SegmentsOf(const QString& path)
{
    QStringList segments;
    // Splitting comes before decoding, so an encoded slash stays inside its segment and is turned
    // down below: "a%2Fb" is one refused segment, not two. Empty parts are dropped, so
    // "/api//public/check/" equals "/api/public/check".
    for (const QString& encoded : path.split(u'/', Qt::SkipEmptyParts)) {
        const QString segment = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
        // The leading dot covers "." and ".." too.
        if (segment.startsWith(u'.') || segment.contains(u'/') || segment.contains(u'\\') ||
            segment.contains(QChar::Null))
            return std::nullopt;
        segments.append(segment);
    }
    return segments;
}

std::optional<QStringList> Match(const Endpoint& endpoint, const QStringList& segments)
{
    const QStringList pattern = QString::fromLatin1(endpoint.path).split(u'/');
    if (pattern.size() != segments.size())
        return std::nullopt;
    QStringList names;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        if (pattern[index] == u"*")
            names.append(segments[index]);
        else if (pattern[index] != segments[index])
            return std::nullopt;
    }
    return names;
}

} // namespace

Answer Route(const BackendOptions& options, const Request& request)
{
    const auto segments = SegmentsOf(request.target.section(u'?', 0, 0));
    if (!segments)
        return {BadRequest};
    // `value(0)` is empty for the path "/", where an index would be out of range. As this comes
    // before the search, an unknown path under "api" without the right credentials gets
    // `Unauthorized`, not `NotFound`.
    if (segments->value(0) == u"api" && (request.apiKey != options.apiKey || request.apiSecret != options.apiSecret))
        return {Unauthorized};

    for (const Endpoint& endpoint : request.isPost ? PostEndpoints : GetEndpoints) {
        if (const auto names = Match(endpoint, *segments)) {
            return endpoint.answer({request, CatalogueFolder(options.catalogueFolder), Inbox(options.inboxFolder),
                                    QUrlQuery(request.target.section(u'?', 1)), *names});
        }
    }
    return {NotFound};
}

} // namespace Helvard::Server
