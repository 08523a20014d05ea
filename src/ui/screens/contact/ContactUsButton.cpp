#include "ui/screens/contact/ContactUsButton.h"

#include "platform/device/System.h"
#include "ui/screens/common/WebLinks.h"

namespace Helvard::UI {

void ContactUsButton::OnClick(QPointF /*position*/)
{
    Device::OpenWebAddress(WebLinks::Current().contactPage);
}

} // namespace Helvard::UI
