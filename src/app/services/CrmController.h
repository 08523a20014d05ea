#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QByteArray>

namespace Helvard::Data::ContactData {
struct ContactFormJson;
} // namespace Helvard::Data::ContactData

namespace Helvard::Controllers {

/// Posts contact requests to the back end, one at a time, and tells the user the outcome with a toast.
class CrmController final : public SingletonBehaviour<CrmController> {
    Q_OBJECT

public:
    /// While another request is under way this one is dropped, with a warning. Nothing is retried.
    void SendCrm(const Data::ContactData::ContactFormJson& data);
    bool CrmSendInProgress() const { return m_sending.IsRunning(); }

private:
    static Routine Send(QByteArray json);

    RoutineHandle m_sending;
};

} // namespace Helvard::Controllers
