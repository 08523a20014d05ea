/*
 * Runs the app against a plain static web server for its content, while the usual test backend
 * stays up beside it. The server's list of requests shows what was fetched and with which status,
 * first on a fresh start and then after a restart.
 */
#include "Journey.h"
#include "support/StaticContentHost.h"

#include "scene/SceneManager.h"
#include "scene/visualization/VisualizationObject.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class ContentHostJourney : public Journey {};

TEST_F(ContentHostJourney, APlainStaticWebServerIsAContentHost)
{
    const StaticContentHost host(SampleFolder() + u"/packages"_s);
    // The server's host name goes into the configuration in place of %1, so this has to follow the
    // server's construction.
    StartAtHome({}, uR"({"backend": {"localhost": {"contentHost": "%1"}}})"_s.arg(host.HostName()).toUtf8());
    OpenPredesign(u"altavo-500"_s, u"N101"_s);

    const std::vector<Visualization::VisualizationObject*>& car = SceneManager::Instance().CurrentVisuals();
    // An empty car would let the loop below pass without checking anything.
    ASSERT_THAT(car, Not(IsEmpty()));
    for (const Visualization::VisualizationObject* object : car)
        EXPECT_FALSE(object->IsPlaceholder()) << object->ToString().toStdString();

    const QStringList requests = host.Requests();
    EXPECT_THAT(requests, Contains(u"/mobileApp/connection 200"_s));
    EXPECT_THAT(requests, Contains(u"/mobileApp/Android/catalogue.json 200"_s));
    // Asks the server anew at each call and counts only packages that were delivered in full with
    // status 200.
    const auto packages = [&] {
        return std::ranges::count_if(host.Requests(),
                                     [](const QString& request) { return request.endsWith(u".zip 200"); });
    };
    EXPECT_GT(packages(), 0);

    // The next start asks whether the catalogue has changed, and fetches no package again.
    const auto fetched = packages();
    Restart();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    // Status 304 means that the catalogue has not changed. The equal package count then shows that
    // the stored packages were used again.
    EXPECT_THAT(host.Requests(), Contains(u"/mobileApp/Android/catalogue.json 304"_s));
    EXPECT_EQ(packages(), fetched);

    // The test backend saw no request for content, so all of it came from the static server.
    EXPECT_THAT(backend.Exchanges(u"/mobileApp/"_s), IsEmpty());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
