#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// One collection: its name over the cards of its designs.
class SavedCollectionContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SavedCollectionContainerBase)
    Q_PROPERTY(QString collectionName READ CollectionName NOTIFY collectionNameChanged)
    Q_PROPERTY(QQuickItem* layout MEMBER m_layout)

public:
    using Widget::Widget;

    const QString& CollectionName() const { return m_collectionName; }
    void SetCollectionName(const QString& name)
    {
        m_collectionName = name;
        emit collectionNameChanged();
    }
    /// The parent for the cards.
    QQuickItem* Container() const { return m_layout; }

signals:
    void collectionNameChanged();

private:
    QString m_collectionName;
    QQuickItem* m_layout = nullptr;
};

} // namespace Helvard::UI
