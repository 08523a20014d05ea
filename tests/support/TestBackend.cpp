/*
 * Runs the local back end for a test and records the exchanges that it reports. The port that the
 * server returns on its start goes into the URLs and settings handed to the app. `Put` and
 * `PutContent` write to a catalogue folder inside the temporary one, which is served only when the
 * constructor was given no other. The observer adds to `m_exchanges` while tests may read it, so
 * both sides hold `m_mutex`.
 */
#include "support/TestBackend.h"

#include "pack/Packer.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

namespace Helvard::Testing {
namespace {

constexpr const char* ApiKey = "test-key";
constexpr const char* ApiSecret = "test-secret";

} // namespace

// The order of the members matters: `OptionsFor` uses `m_temporary`, and its observer uses the
// mutex and the list, so these are declared before `m_server`. `m_port` comes after it, because
// its value is the result of starting the server.
TestBackend::TestBackend(const QString& catalogueFolder)
    : m_server(OptionsFor(catalogueFolder)), m_port(m_server.Start(0))
{
}

QByteArray TestBackend::SettingsJson(const QByteArray& otherSettings) const
{
    Json::Document settings = Json::ParseDocument(otherSettings);
    // Other members of the "backend" section in `otherSettings` survive, while those listed here
    // win. A missing section is created.
    settings["backend"].merge_patch({
        {"apiMode", "Localhost"},
        {"placeholderKey", ApiKey},
        {"placeholderSecret", ApiSecret},
        {"localhost",
         {
             {"api", Url(u"/api"_s).toStdString()},
             {"assetServer", Url(u"/"_s).toStdString()},
             {"shareBase", Url(u"/"_s).toStdString()},
             {"contentHost", "127.0.0.1:" + std::to_string(m_port)},
         }},
    });
    return QByteArray::fromStdString(settings.dump());
}

QString TestBackend::Url(const QString& path) const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port) + path;
}

void TestBackend::Put(const QString& relativePath, const QByteArray& content)
{
    Files::Write(OwnCatalogue() + u'/' + relativePath, content);
}

void TestBackend::PutContent(const std::vector<std::pair<QString, QByteArray>>& files)
{
    for (const auto& [path, content] : files)
        Put(u"content/"_s + path, content);
    Pack::PackFolder(OwnCatalogue() + u"/content"_s, OwnCatalogue() + u"/packages"_s);
}

void TestBackend::Inject(const QString& targetPart, Fault fault, int times)
{
    m_server.Faults().Inject(targetPart, std::move(fault), times);
}

std::vector<Server::Exchange> TestBackend::Exchanges(const QString& targetPart) const
{
    const std::scoped_lock lock(m_mutex);
    // Filters a copy, so the caller can keep the result while the server goes on recording.
    std::vector<Server::Exchange> matching = m_exchanges;
    std::erase_if(matching, [&](const auto& exchange) { return !exchange.request.target.contains(targetPart); });
    return matching;
}

std::vector<int> TestBackend::Statuses(const QString& targetPart) const
{
    std::vector<int> statuses;
    for (const Server::Exchange& exchange : Exchanges(targetPart))
        statuses.push_back(exchange.status);
    return statuses;
}

void TestBackend::ClearExchanges()
{
    const std::scoped_lock lock(m_mutex);
    m_exchanges.clear();
}

Server::BackendOptions TestBackend::OptionsFor(const QString& catalogueFolder)
{
    return {.catalogueFolder = catalogueFolder.isEmpty() ? OwnCatalogue() : catalogueFolder,
            .inboxFolder = m_temporary.filePath(u"inbox"_s),
            .apiKey = ApiKey,
            .apiSecret = ApiSecret,
            .observer = [this](const Server::Exchange& exchange) {
                const std::scoped_lock lock(m_mutex);
                m_exchanges.push_back(exchange);
            }};
}

QString TestBackend::OwnCatalogue() const
{
    return m_temporary.filePath(u"catalogue"_s);
}

} // namespace Helvard::Testing
