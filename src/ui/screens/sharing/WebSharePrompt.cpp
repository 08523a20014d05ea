/*
 * Sends the current design to the back end and shows the progress, then either a link or the
 * reason for failure. Share fills gaps in the design, opens the prompt and starts the routine
 * Deliver, which waits for the answer. Both report through Show, which replaces the three
 * displayed texts together. OpenWebSharePressed depends on the address that Show stored last.
 */
#include "ui/screens/sharing/WebSharePrompt.h"

#include "app/localization/LocalizationController.h"
#include "data/design/Design.h"
#include "data/reference/UserSettings.h"
#include "data/store/IDataContext.h"
#include "network/api/DesignRequests.h"
#include "platform/core/Failure.h"
#include "platform/core/Json.h"
#include "ui/toolkit/links/WebAddress.h"

namespace Helvard::UI {
namespace {

using namespace Networking;

/// Whoever opens the link needs these, and a design that was never saved lacks them.
void PopulateMissingFields(Data::Design& design, const Data::IDataContext& dataContext)
{
    const auto fill = [](QString& field, const QString& value) {
        if (field.isEmpty())
            field = value;
    };
    // A field that already has a value is kept. The design is the current one itself and not a
    // copy, so what is filled in here stays after the share.
    fill(design.sapId, design.name);
    fill(design.language.code, dataContext.UserSettings().LanguageCode());
    fill(design.productId, design.Product());
    fill(design.country, dataContext.SelectedCountry().value_or(Data::Country{}).alpha3);
}

QString ResultName(const HttpResponse& response)
{
    if (response.isNetworkError)
        return u"ConnectionError"_s;
    return response.isHttpError ? u"ProtocolError"_s : u"Success"_s;
}

} // namespace

WebSharePrompt::WebSharePrompt(QQuickItem* parent) : Widget(parent)
{
    SetActive(false);
}

void WebSharePrompt::Share(Data::IDataContext& dataContext)
{
    Log::Info(u"Share in web"_s);
    Data::Design& design = Require(dataContext.CurrentDesign(), "current design");
    PopulateMissingFields(design, dataContext);
    SetActive(true);
    // Leaving out the link arguments empties them, so a link from an earlier share cannot be
    // opened during this one.
    Show(u"ui-share-link-delivering"_s);
    // The shared pointer is held by the routine, which keeps the request and its response alive
    // across the wait.
    StartRoutine(Deliver(std::make_shared<ShareDesignApiRequest>(design)));
}

Routine WebSharePrompt::Deliver(std::shared_ptr<ShareDesignApiRequest> request)
{
    co_await request->SendApiRequest();
    const HttpResponse& response = request->Response();
    Log::Info(u"Finished sending with "_s + ResultName(response));

    // Success alone is not enough: an answer without an address counts as a failure too.
    if (const QString url = request->ShareResponseUrl(); request->Success() && !url.isEmpty()) {
        const QString id = Json::Read<ShareDesignResponse>(response.body).id;
        Log::Info(u"Share link finished with result id: "_s + id);
        Show(u"ui-share-link-ready"_s, Translate(u"ui-share-link-open"_s) + id, url);
    } else {
        Log::Error(u"Failed design share to web: "_s + QString::fromUtf8(response.body));
        // A failed response brings its own error text; one that did not fail but gave no link gets
        // the translated text instead.
        const QString reason = response.Failed() ? response.error : Translate(u"ui-share-link-no-id"_s);
        Show(u"ui-share-link-failed"_s, Translate(u"ui-share-link-error"_s) + reason);
    }
}

void WebSharePrompt::Show(const QString& deliveryKey, const QString& linkText, const QString& url)
{
    m_webLinkDeliveryText = Translate(deliveryKey);
    m_webLinkText = linkText;
    m_webLinkUrl = url;
    emit changed();
}

void WebSharePrompt::OpenWebSharePressed()
{
    // The address is empty during delivery and after a failure, and a press then does no more than
    // log.
    if (m_webLinkUrl.isEmpty())
        return Log::Warning(u"No web link set"_s);
    Log::Info(u"Opening "_s + m_webLinkUrl);
    OpenOrCopyWebAddress(m_webLinkUrl);
}

} // namespace Helvard::UI
