#pragma once

#include <QSizeF>
#include <QString>

namespace Helvard::UI {

class DropdownGroupController;

/// A member of an accordion: it counts when the accordion works out where to scroll.
class IDropdownGroupElement {
public:
    virtual DropdownGroupController* Controller() const = 0;
    virtual QSizeF ClosedSize() const = 0;
    virtual QString Name() const = 0;

protected:
    ~IDropdownGroupElement() = default;
};

} // namespace Helvard::UI
