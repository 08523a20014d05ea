/*
 * Declares the solution screen, which keeps one toggle group for its lifetime and a list of family
 * containers that Enable rebuilds. The constructor ties the group's signals to the two private
 * handlers.
 */
#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {
// Only pointers to it are used here, so a forward declaration is enough.
class ProductFamilyContainer;
} // namespace Helvard::UI

namespace Helvard::UI::ProductSelection {

/// Lists the products of the chosen kind of project by family. Choosing one moves on at once.
class ElevatorSolutionView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ElevatorSolutionViewBase)
    Q_PROPERTY(QQmlComponent* familyTemplate MEMBER m_familyTemplate)
    Q_PROPERTY(QQuickItem* familyRoot MEMBER m_familyRoot)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY listingChanged)

public:
    ElevatorSolutionView();

    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    bool IsEmpty() const { return m_productFamilyContainers.empty(); }

signals:
    void listingChanged();

private:
    void OnProductSelectionChanged(ZelvorToggle* toggle);
    void OnProductUnselected();

    QQmlComponent* m_familyTemplate = nullptr;
    QQuickItem* m_familyRoot = nullptr;
    // One group serves the cards of all families, so a choice is tracked across them and not per
    // family.
    ZelvorToggleGroup* m_toggleGroup = new ZelvorToggleGroup(this);
    // IsEmpty reads this list, so listingChanged has to follow each rebuild.
    std::vector<ProductFamilyContainer*> m_productFamilyContainers;
};

} // namespace Helvard::UI::ProductSelection
