#pragma once

#include "ui/toolkit/finishes/FinishContainer.h"

namespace Helvard::UI {

/// A row of finishes under the name of their category.
class CategorizedFinishContainer : public FinishContainer {
    Q_OBJECT
    QML_NAMED_ELEMENT(CategorizedFinishContainerBase)
    Q_PROPERTY(QString categoryName READ CategoryName WRITE SetCategoryName NOTIFY headerChanged)
    Q_PROPERTY(bool mixerShown MEMBER m_mixerShown NOTIFY headerChanged)

public:
    using FinishContainer::FinishContainer;

    /// Translated already. Without one there is no header.
    const QString& CategoryName() const { return m_categoryName; }
    void SetCategoryName(const QString& name)
    {
        m_categoryName = name;
        emit headerChanged();
    }

    const QString& CategoryId() const { return m_categoryId; }
    void SetCategoryId(const QString& id) { m_categoryId = id; }

    /// A row that is not interactable is dimmed.
    bool Interactable() const { return isEnabled(); }
    void SetInteractable(bool interactable) { setEnabled(interactable); }

    void ShowMixerButton(bool show)
    {
        m_mixerShown = show;
        emit headerChanged();
    }

signals:
    /// The button that leads to the floor mixer has been pressed.
    void mixerPressed();
    void headerChanged();

private:
    QString m_categoryName;
    QString m_categoryId;
    bool m_mixerShown = false;
};

} // namespace Helvard::UI
