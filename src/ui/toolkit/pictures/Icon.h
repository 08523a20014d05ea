#pragma once

#include "ui/toolkit/pictures/BitmapItem.h"

#include <QColor>

namespace Helvard::UI {

/// Shows a drawing of `LineArt`, tinted.
class Icon : public BitmapItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IconBase)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// False keeps the drawing's own colours.
    Q_PROPERTY(bool tinted MEMBER m_tinted NOTIFY changed)

public:
    explicit Icon(QQuickItem* parent = nullptr);

    /// Empty shows nothing.
    const QString& Name() const { return m_name; }
    void SetName(const QString& name);

signals:
    void changed();
    void colorChanged();

protected:
    QImage Draw(QSize pixels) const override;

private:
    QString m_name;
    QColor m_color = Qt::black;
    bool m_tinted = true;
};

} // namespace Helvard::UI
