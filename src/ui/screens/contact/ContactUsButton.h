#pragma once

#include "ui/toolkit/buttons/Pressable.h"

namespace Helvard::UI {

/// Opens the maker's contact page in the system's browser.
class ContactUsButton : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactUsButtonBase)

public:
    using Pressable::Pressable;

protected:
    void OnClick(QPointF position) override;
};

} // namespace Helvard::UI
