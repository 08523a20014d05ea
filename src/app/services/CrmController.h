#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QByteArray>

namespace Helvard::Data::ContactData {
struct ContactFormJson;
} // namespace Helvard::Data::ContactData

namespace Helvard::Controllers {

/// Posts contact requests to the back end, one at a time, and tells the user the outcome with a toast. A request that
/// is not answered within a minute fails.
class CrmController final : public SingletonBehaviour<CrmController> {
    Q_OBJECT

public:
    /// While another request is under way this one is dropped, with a warning; a form disables its send control for
    /// that time instead. Nothing is retried.
    void SendCrm(const Data::ContactData::ContactFormJson& data);
    /// From the press until the outcome is shown.
    bool CrmSendInProgress() const { return m_sendInProgress; }

signals:
    void crmSendInProgressChanged();

private:
    Routine Send(QByteArray json);

    bool m_sendInProgress = false;
};

} // namespace Helvard::Controllers
