/*
 * Reads the contact page from the link settings on each click and opens or copies it.
 */
#include "ui/screens/contact/ContactUsButton.h"

#include "ui/screens/common/WebLinks.h"
#include "ui/toolkit/links/WebAddress.h"

namespace Helvard::UI {

void ContactUsButton::OnClick(QPointF /*position*/)
{
    OpenOrCopyWebAddress(WebLinks::Current().contactPage);
}

} // namespace Helvard::UI
