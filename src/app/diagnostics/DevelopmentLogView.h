#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Shows the `DevelopmentBuildErrorScreen`'s text, when there is any.
class DevelopmentLogView : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DevelopmentLogViewBase)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    explicit DevelopmentLogView(QQuickItem* parent = nullptr);

    static QString Text();
    Q_INVOKABLE static void Dismiss();

signals:
    void textChanged();
};

} // namespace Helvard::UI
