/*
 * Sends the app's requests to a test backend and checks their addresses, credentials, bodies and
 * handling of bad answers. Send starts a request and steps the test clock until it is done;
 * TargetOf then reads what the backend recorded. The mode is static state of ApiRequest, which the
 * fixture resets after each test.
 */
#include "data/design/Design.h"
#include "network/AssetRequest.h"
#include "network/BuildSettingsAsset.h"
#include "network/api/DesignRequests.h"
#include "network/api/ProductRequests.h"
#include "network/api/ReferenceDataRequests.h"
#include "network/api/ReportRequests.h"
#include "network/api/StatusRequests.h"
#include "network/api/TranslationRequests.h"
#include "platform/core/BuildInfo.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Helvard::Networking {
namespace {

using Testing::Fault;
using namespace std::chrono_literals;

class Requests : public testing::Test {
protected:
    // Without this, a mode set by one test would choose the servers for the tests after it.
    ~Requests() override { ApiRequest::SetMode(std::nullopt); }

    const HttpResponse& Send(ApiRequest& request)
    {
        request.SendApiRequest();
        // A request that does not finish is reported here, but the test goes on, since a function
        // that returns a value cannot use ASSERT_TRUE.
        EXPECT_TRUE(platform.time.StepUntil([&] { return request.IsDone(); }));
        return request.Response();
    }

    /// The path and query as the server received them.
    QString TargetOf(ApiRequest&& request)
    {
        // The parameter lets callers pass a temporary; having a name, it is an lvalue here and
        // fits Send.
        Send(request);
        // Send returns only when the request is done, so the last exchange is this one.
        return backend.Exchanges().back().request.target;
    }

    // Must stay declared before the platform, whose settings are taken from the running backend.
    Testing::TestBackend backend;
    Testing::TestPlatform platform{backend.SettingsJson()};
};

TEST_F(Requests, ReachTheServerUnderTheirAddressesWithOutsideTextEncoded)
{
    EXPECT_EQ(TargetOf(ConnectionApiRequest()), u"/api/public/check/");
    EXPECT_EQ(TargetOf(CdnConnectionRequest()), u"/mobileApp/connection");
    EXPECT_EQ(TargetOf(BuildingTypesApiRequest(true)), u"/api/public/data/building-types?marine=true");
    EXPECT_EQ(TargetOf(RolesApiRequest(false)), u"/api/public/data/roles");
    EXPECT_EQ(TargetOf(AvailableProductsApiRequest(u"Côte d Or"_s)),
              u"/api/public/frontline/C%C3%B4te%20d%20Or/available/mobile");
    // The second argument comes first in the path. A slash inside a name becomes %2F and adds no
    // segment, a percent sign is itself encoded, so %2? becomes %252%3F, and a plus becomes %2B,
    // as a bare one can be read as a space.
    EXPECT_EQ(TargetOf(ProductApiRequest(u"a/b"_s, u"%2?"_s, u"1+2&x=#"_s)),
              u"/api/public/package/%252%3F/a%2Fb/mobile?all_data=true&no_fallback=true&lastUpdated=1%2B2%26x%3D%23");
    EXPECT_EQ(TargetOf(TranslationApiRequest(u"zh_CN"_s, u"12:00"_s)),
              u"/api/public/translation/zh_CN?lastUpdated=12%3A00&no_fallback=true");
    // The dots stay, but with its slashes encoded the text remains a single segment below
    // predesign.
    EXPECT_EQ(TargetOf(GetDesignApiRequest(u"../../contact?x"_s)), u"/api/public/predesign/..%2F..%2Fcontact%3Fx");
    EXPECT_EQ(AssetRequest(std::make_shared<FileNode>(u"rules_R 1?.json"_s)).uri,
              backend.Url(u"/rules_R%201%3F.json"_s));
}

TEST_F(Requests, TheModeChoosesTheServersAndOnlyProductionGetsItsCredentials)
{
    // Production and Development share an API address but not a key, so the key has to follow the
    // mode and not the address.
    const struct {
        ApiRequestMode mode;
        QString api;
        QString content;
        QString key;
    } cases[]{
        {ApiRequestMode::Production, u"https://api.helvard.example/api"_s, u"https://content.helvard.example"_s,
         u"set-the-production-key"_s},
        {ApiRequestMode::QA2, u"https://api.qa2.helvard.example/api"_s, u"https://content.qa2.helvard.example"_s,
         u"test-key"_s},
        {ApiRequestMode::Development, u"https://api.helvard.example/api"_s, u"http://192.0.2.1"_s, u"test-key"_s},
        {ApiRequestMode::Offline, u"http://127.0.0.1:3000/api"_s, u"http://"_s, u"test-key"_s},
    };
    for (const auto& [mode, api, content, key] : cases) {
        ApiRequest::SetMode(mode);
        EXPECT_EQ(ConnectionApiRequest().Uri(), api + u"/public/check/"_s);
        EXPECT_EQ(CDNAddresses::GetContentUrl(mode), content + u"/mobileApp/Android"_s);
        // The connection check uses https in all four modes, even where the content address is
        // plain http.
        EXPECT_TRUE(CdnConnectionRequest().Uri().startsWith(u"https://"));
        EXPECT_EQ(ApiRequest::HeaderContents().At(u"x-api-key"_s), key);
        // Assets keep coming from the address in the settings, whatever the mode.
        EXPECT_EQ(AssetRequest(std::make_shared<FileNode>(u"file"_s)).uri, backend.Url(u"/file"_s));
    }
    // Each also holds for an empty list: this shows that nothing else was logged, not that this
    // message was.
    EXPECT_THAT(platform.log.Problems(), testing::Each(u"Unknown CDN type requested Offline"_s));
    // The loop ended with Offline, which has no share server.
    EXPECT_EQ(ShareDesignApiRequest::GetShareServerAddress(), u"");
}

TEST_F(Requests, ASharedDesignHasALinkOnlyOnceTheServerHasNamedIt)
{
    Data::Design design;
    design.name = u"Grüne Halle"_s;
    ShareDesignApiRequest share(design);
    EXPECT_EQ(share.ShareResponseUrl(), u"");
    Send(share);
    const QString link = share.ShareResponseUrl();
    ASSERT_TRUE(link.startsWith(backend.Url(u"/#/share/"_s)));
    // The part after the last slash is the name that the server gave the design.
    GetDesignApiRequest fetch(link.section(u'/', -1));
    EXPECT_EQ(Send(fetch).body, design.ToJson());

    // The same request is sent again after its success, so each bad answer also has to clear the
    // earlier link. The last one, {}, is valid JSON that merely lacks the name.
    for (const Fault& fault : {Fault::CutShort(), Fault::Replace("<html>"), Fault::Replace("{}")}) {
        backend.Inject(u"predesign"_s, fault, 1);
        Send(share);
        EXPECT_EQ(share.ShareResponseUrl(), u"");
    }
}

TEST_F(Requests, AnErrorReportHasItsKeysInOrder)
{
    ErrorLoggingApiRequest report(LogLevel::Exception, u"Broken"_s, {u"here"_s, u"there"_s});
    EXPECT_FALSE(Send(report).Failed());
    // The bodies are compared as bytes, so a change in the order of keys fails too. Both
    // placeholders are filled in one call, so a percent sign in the version could not be taken for
    // the second.
    const QString expected = uR"({"severity":"Exception","version":"%1","buildHash":"%2","apiMode":"Localhost",)"
                             R"("message":"Broken","stackTrace":["here","there"]})"_s;
    EXPECT_THAT(backend.Inbox().Contents(Server::Inbox::Kind::Error),
                testing::ElementsAre(expected.arg(BuildInfo::Version(), BuildInfo::CommitHash()).toUtf8()));
}

TEST_F(Requests, ASilentServerEndsInANetworkError)
{
    // The answer is held back far longer than the timeout set below, so the timeout is what ends
    // the request.
    backend.Inject(u"check"_s, Fault::Delay(60s));
    ConnectionApiRequest request;
    request.SetTimeout(1);
    EXPECT_TRUE(Send(request).isNetworkError);
    EXPECT_FALSE(request.Success());
}

TEST(BuildSettings, AMisspelledModeIsRefusedRatherThanGuessed)
{
    // The settings accept any text; the mode is checked only when Current() reads it, and the
    // match minds the case.
    const Settings settings(R"({"backend": {"apiMode": "production"}})");
    EXPECT_THROW(DevelopmentUtilities::BuildSettingsAsset::Current(), Failure);
}

} // namespace
} // namespace Helvard::Networking
