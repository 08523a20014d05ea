#pragma once

#include "app/services/ToastMessage.h"
#include "content/links/DeepLink.h"
#include "data/Forward.h"
#include "data/reference/Country.h"
#include "platform/core/ControllerBehaviour.h"

#include <functional>

namespace Helvard::Controllers {

/// Opens the designs that links name: it reloads the products of the design's country, makes that the user's country
/// and shows the 3D view. A link names a country of the user's market, and never changes the market. Whatever goes
/// wrong is logged, told in a toast, and leaves the user on `Home` with the country and the products of before. Build
/// it after the `Device::DeepLinkReceiver`.
///
/// A link waits for the start-up. Of those that arrive before onboarding is done, the last opens when it is. While one
/// is opening, the others are refused. A design that waits for downloads is not shown once the user has gone back from
/// the wait.
class DeepLinkingController final : public ControllerBehaviour<DeepLinkingController> {
    Q_OBJECT

public:
    /// Asks the user whether to leave what they are doing, and calls `leave` if, and once, they agree.
    using LeaveQuestion = std::function<void(std::function<void()> leave)>;

    DeepLinkingController();

    const QString& LastDeepLink() const { return m_lastDeepLink; }
    const QString& LastTargetDesignID() const { return m_lastTargetDesignId; }
    /// A shared design is being opened.
    bool DeepLinkRequested() const { return m_deepLinkRequested; }
    void SetDeepLinkRequested(bool requested) { m_deepLinkRequested = requested; }

    /// Asked before a link takes the user away. Without it, a link does so at once.
    void SetLeaveQuestion(LeaveQuestion question) { m_leaveQuestion = std::move(question); }

    /// Opens what `LastDeepLink` names.
    void GetLastRequestedLink();
    /// Opens the design that the back end keeps under that id.
    void GetCustomDesign(const QString& designId);
    /// Opens a copy of a product's predesign. `countryCode` is ISO alpha-3, in any case.
    void GetPredesign(const QString& countryCode, const QString& productId, const QString& sapId);

signals:
    /// The app has gone to `Home` for a link: the car that was shown is no longer needed.
    void LeftCurrentDesign();

private:
    Routine Receive(QString link);
    Routine OpenAfterOnboarding();
    bool Busy() const { return m_deepLinkRequested || m_opening; }
    void Open(const Content::DeepLink& link);
    void LeaveCurrentDesign();
    Routine FetchCustomDesign(QString designId);
    void OpenCustomDesign(const Data::DesignPtr& design, const Data::Country& country);
    void OpenPredesign(const QString& productId, const QString& sapId, const Data::Country& country);
    void ShowDesign();
    static Routine WaitForDownloadFinish();
    void Fail(const QString& message, MessageId toast);

    QString m_lastDeepLink = u""_s;
    QString m_lastTargetDesignId = u""_s;
    bool m_deepLinkRequested = false;
    /// A link of either kind is being opened.
    bool m_opening = false;
    LeaveQuestion m_leaveQuestion;
    RoutineHandle m_waitingForOnboarding;
};

} // namespace Helvard::Controllers
