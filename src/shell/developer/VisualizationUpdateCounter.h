#pragma once

#include "platform/core/Text.h"
#include "platform/ui/Widget.h"

namespace Helvard::DevelopmentUtilities {

/// Tells how long the last rebuild of the car took.
class VisualizationUpdateCounter : public UI::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(VisualizationUpdateCounterBase)
    /// Empty before the first rebuild.
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

public:
    using Widget::Widget;

    void UpdateTime(qint64 milliseconds)
    {
        m_text = u"Last 3D update:\n%1 ms"_s.arg(milliseconds);
        emit textChanged();
    }

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace Helvard::DevelopmentUtilities
