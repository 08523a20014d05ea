#pragma once

#include "platform/core/OrderedMap.h"
#include "ui/toolkit/accordion/DropdownExpander.h"

#include <QPointer>

#include <vector>

namespace Helvard::UI {

/// An accordion: it decides which sections are open, and scrolls to the one that opens.
class DropdownGroupController : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownGroupControllerBase)
    Q_PROPERTY(bool allowMultipleOpen MEMBER m_allowMultipleOpen)
    /// A press on the one open section closes it.
    Q_PROPERTY(bool allowClosing MEMBER m_allowClosing)
    Q_PROPERTY(int numberOfExpandersAboveFocus MEMBER m_numberOfExpandersAboveFocus)
    Q_PROPERTY(QQuickItem* containerLayoutGroup MEMBER m_containerLayoutGroup)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER m_scrollRect)

public:
    using Widget::Widget;

    QQuickItem* ScrollRect() const { return m_scrollRect; }
    /// The parent of the members: make sections under it.
    QQuickItem* ContentRoot() const { return m_containerLayoutGroup; }

    /// Makes the section a member and owns it from now on. Throws `Failure` when a key that is not empty is taken.
    void AddExpander(DropdownExpander* section, const QString& key);
    /// Destroys the section.
    void RemoveExpander(DropdownExpander* section, const QString& key);
    /// Destroys every section and scrolls to the top. Simple elements stay.
    void ClearContents();

    bool HasExpander(const QString& key) const { return m_keyContainerMapping.Contains(key); }
    /// Null, after an error line, for an unknown key.
    DropdownExpander* GetExpander(const QString& key) const;

    /// What a press on the section does, so it may also close it. `offset` is scrolled further, in pixels.
    void OpenExpander(DropdownExpander* target, qreal offset, bool instant);
    /// Closes the sections that have a key.
    void CloseExpanders(bool instant);

protected:
    /// The sections that stand in the QML file are registered, each under its object name.
    void OnCreate() override;

private:
    qreal OffsetOf(const DropdownExpander& target) const;
    void FollowAnimation(const DropdownExpander* section, float sample);

    QQuickItem* m_containerLayoutGroup = nullptr;
    QQuickItem* m_scrollRect = nullptr;
    std::vector<QPointer<DropdownExpander>> m_sections;
    QPointer<DropdownExpander> m_openSection;
    OrderedMap<QString, QPointer<DropdownExpander>> m_keyContainerMapping;
    qreal m_scrollerStartPosition = 0;
    qreal m_scrollerEndPosition = 0;
    int m_numberOfExpandersAboveFocus = 1;
    bool m_allowMultipleOpen = false;
    bool m_allowClosing = false;
};

/// A block between the sections that does not expand, but counts as a member. It fits around its children.
class SimpleExpanderElement : public Widget, public IDropdownGroupElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimpleExpanderElementBase)

public:
    DropdownGroupController* Controller() const override;
    QSizeF ClosedSize() const override { return size(); }
    QString Name() const override { return objectName(); }
};

} // namespace Helvard::UI
