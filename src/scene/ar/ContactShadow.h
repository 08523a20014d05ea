#pragma once

#include "platform/graphics/Node.h"

#include <QObject>

namespace Helvard::AR {

/// A soft shadow on the surface where the placed car stands, which darkens the camera's picture around its foot so
/// that the car sits on the table instead of floating over it. Only the AR camera draws it, and only while the car
/// is shown.
class ContactShadow final : public QObject {
    Q_OBJECT

public:
    /// `car` is the car root; the shadow follows its visibility. It must outlive the shadow.
    explicit ContactShadow(const Graphics::Node& car);
    ~ContactShadow() override;
    Q_DISABLE_COPY_MOVE(ContactShadow)

    /// Off, it is never drawn.
    void SetEnabled(bool enabled);
    const Graphics::Node& ShadowNode() const { return *m_node; }

private:
    void Follow();

    const Graphics::Node& m_car;
    Graphics::NodePtr m_node;
    bool m_enabled = false;
};

} // namespace Helvard::AR
