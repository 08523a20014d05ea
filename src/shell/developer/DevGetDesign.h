#pragma once

#include "data/Forward.h"
#include "data/reference/Country.h"
#include "platform/core/Routine.h"

#include <QObject>
#include <QQmlEngine>

namespace Helvard::Utilities {

/// Fetches one shared design from the back end and opens it, in the country that it was made for.
class DevGetDesign : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// "sharedDesignId" in the section "developer" of the settings.
    Q_PROPERTY(QString targetID MEMBER m_targetID CONSTANT)

public:
    explicit DevGetDesign(QObject* parent = nullptr);

    /// A failure is logged, and changes nothing.
    Q_INVOKABLE void GetDesign() const;

private:
    static Routine Fetch(QString id);
    static void Open(const Data::DesignPtr& design, const Data::Country& country);

    QString m_targetID;
};

} // namespace Helvard::Utilities
