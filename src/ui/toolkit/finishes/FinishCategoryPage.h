#pragma once

#include "ui/toolkit/finishes/CategorizedFinishContainer.h"
#include "ui/toolkit/finishes/SnapScroller.h"

#include <functional>
#include <vector>

namespace Helvard::UI {

/// The finishes of one material: a vertical list with a row for each category, which settles on the nearest row.
/// Positions are pixels from the top of the list's content.
class FinishCategoryPage : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinishCategoryPageBase)
    Q_PROPERTY(QQmlComponent* finishContainer MEMBER m_finishContainer)
    Q_PROPERTY(QQuickItem* contentContainer READ ContentContainer WRITE SetContentContainer)
    Q_PROPERTY(QQuickItem* scroller READ Scroller WRITE SetScroller)

public:
    explicit FinishCategoryPage(QQuickItem* parent = nullptr);

    /// Any handler may be empty. Only the page of custom finishes uses `onImportPressed`.
    virtual void Initialize(FinishAction onFinishSelected, FinishAction onRemoveSelected,
                            std::function<void()> onImportPressed, const QString& name);
    /// A row for each category of the material's finishes. A material without finishes leaves the page as it is.
    virtual void PopulateFinishContainers(const Data::GenericComponent& materialTypeComponent,
                                          ZelvorToggleGroup* finishToggleGroup);
    /// A row for each component; these rows do not report removals.
    virtual void PopulateFinishContainers(const std::vector<Data::GenericComponent>& categorizedFinishes,
                                          ZelvorToggleGroup* finishToggleGroup);
    /// Drops the button of a finish that has been deleted, and its row with the last button.
    virtual void RemoveFinish(const QString& finishId, FinishButton* button);
    /// The page's tab has been switched on.
    virtual void OnSelected() {}

    /// None of them is empty.
    const std::vector<CategorizedFinishContainer*>& Containers() const { return m_containers; }
    int FinishCount() const;
    /// The parent of the rows, which a panel may add a footer to.
    QQuickItem* ContentContainer() const { return m_snap.content; }
    std::vector<QQuickItem*> Children() const { return m_snap.Rows(); }

    /// From the first row that holds the finish; null when none does.
    FinishButton* GetButton(const QString& finishId) const;
    /// Marks the finish in the last row that holds it, and brings that row to the top.
    void SelectFinish(const QString& finishId);
    void SelectFinish(const Data::Finish& finish) { SelectFinish(finish.id); }
    /// Silently selects the first finish; null when there is none.
    FinishButton* ChooseDefaultFinish();

    /// Glides there or, with `snapTo`, jumps.
    void FocusOn(qreal position, bool snapTo);
    void FocusOnContainer(const QQuickItem& container, bool snapTo);
    /// Scrolls to the finish both ways and selects it silently; nothing happens when it is not there.
    void FocusOnFinish(const QString& finishId, bool snapTo);
    void ResetFocus() { FocusOn(0, true); }

    bool UseSnapping() const { return m_snap.useSnapping; }
    void SetUseSnapping(bool use) { m_snap.useSnapping = use; }
    qreal SnappingTarget() const { return m_snap.Target(); }
    void SetSnappingTarget(qreal position) { m_snap.GlideTo(position); }
    QQuickItem* FindClosestContainer() const { return m_snap.ClosestRow(); }
    qreal FindClosestContainerPoint() const { return m_snap.ClosestRestingOffset(); }

    /// What the rows report to: each calls its handler, when there is one.
    void FinishSelected(const QString& finishId, FinishButton* button) const;
    void RemoveSelected(const QString& finishId, FinishButton* button) const;

    Q_INVOKABLE void OnBeginDrag() { m_snap.BeginDrag(); }
    Q_INVOKABLE void OnEndDrag() { m_snap.EndDrag(); }

protected:
    void OnUpdate() override;
    QQuickItem* Scroller() const { return m_snap.list; }

private:
    void SetContentContainer(QQuickItem* content) { m_snap.content = content; }
    void SetScroller(QQuickItem* list) { m_snap.list = list; }

    void AddContainer(const QString& categoryId, const QString& captionKey, const FinishContainer::Finishes& finishes,
                      ZelvorToggleGroup* group, FinishAction removeAction);
    void FinishPopulating(std::size_t finishCount);
    CategorizedFinishContainer* FirstHolding(const QString& finishId) const;

    QQmlComponent* m_finishContainer = nullptr;
    SnapScroller m_snap;
    std::vector<CategorizedFinishContainer*> m_containers;
    FinishAction m_changeFinishAction;
    FinishAction m_removeFinishAction;
};

} // namespace Helvard::UI
