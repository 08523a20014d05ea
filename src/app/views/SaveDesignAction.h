#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Helvard::UI::Actions {

/// Writes the current design under the id that it has.
class SaveDesignAction : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A failure is shown as a toast.
    Q_INVOKABLE void SaveCurrentDesign() const;
};

} // namespace Helvard::UI::Actions
