#pragma once

#include "data/Forward.h"
#include "platform/core/ControllerBehaviour.h"

namespace Helvard::Controllers {

/// Opens the designs that links name: it switches to the design's country, reloads the products and shows the 3D view.
/// Whatever goes wrong is logged and leaves the user on `Home`. Build it after the `Device::DeepLinkReceiver`.
///
/// A link waits for the start-up. Of those that arrive before onboarding is done, the last opens when it is. A design
/// that waits for downloads is not shown once the user has gone back from the wait.
class DeepLinkingController final : public ControllerBehaviour<DeepLinkingController> {
    Q_OBJECT

public:
    DeepLinkingController();

    const QString& LastDeepLink() const { return m_lastDeepLink; }
    const QString& LastTargetDesignID() const { return m_lastTargetDesignId; }
    /// A shared design is being opened; further links are refused meanwhile.
    bool DeepLinkRequested() const { return m_deepLinkRequested; }
    void SetDeepLinkRequested(bool requested) { m_deepLinkRequested = requested; }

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
    void LeaveCurrentDesign();
    Routine FetchCustomDesign(QString designId);
    void OpenCustomDesign(const Data::DesignPtr& design);
    void OpenPredesign(const QString& productId, const QString& sapId);
    void ShowDesign();
    static Routine WaitForDownloadFinish();
    void Fail(const QString& message);

    QString m_lastDeepLink = u""_s;
    QString m_lastTargetDesignId = u""_s;
    bool m_deepLinkRequested = false;
    RoutineHandle m_waitingForOnboarding;
};

} // namespace Helvard::Controllers
