/*
 * Declares the screen that lists predesigns and the blank design, with the QML side supplying the
 * templates and parent items. Enable fills m_cards and m_india, and the two offers properties are
 * computed from these rather than stored. The private methods split the work into choosing a
 * layout, building it and reacting to a press.
 */
#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/catalogue/Product.h"
#include "ui/toolkit/toggles/PlainToggle.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI::ProductSelection {

/// Offers the selected product's predesigns, by theme, and its blank design. The choice is copied for editing.
class DesignThemeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignThemeViewBase)
    Q_PROPERTY(QQmlComponent* themeContainerTemplate MEMBER m_themeContainerTemplate)
    Q_PROPERTY(QQmlComponent* indiaThemeContainerTemplate MEMBER m_indiaThemeContainerTemplate)
    Q_PROPERTY(QQmlComponent* designButtonTemplate MEMBER m_designButtonTemplate)
    Q_PROPERTY(QQuickItem* containerRoot MEMBER m_containerRoot)
    Q_PROPERTY(QQuickItem* singleThemeRoot MEMBER m_singleThemeRoot)
    Q_PROPERTY(bool offersPredesigns READ OffersPredesigns NOTIFY listingChanged)
    Q_PROPERTY(bool offersBlank READ OffersBlank NOTIFY listingChanged)

public:
    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    Q_INVOKABLE void OnBlankPressed();

    // Holds as soon as one card or button was made. For India with no cards, this is false and
    // OffersBlank is therefore true.
    bool OffersPredesigns() const { return !m_cards.empty(); }
    /// India gets the blank design only where there is nothing else.
    bool OffersBlank() const { return !m_india || !OffersPredesigns(); }

    /// The product's predesigns that belong to none of these themes.
    static std::vector<Data::DesignPtr> FindOrphanDesigns(const Data::Product& product, const QStringList& themeIds);

signals:
    // Emitted at the end of Enable, as both offers properties depend on what it built.
    void listingChanged();

private:
    void CreateThemeContainers(const Data::Product& product);
    void CreateThemeCards(const Data::Product& product);
    void CreateIndependentDesigns(const Data::Table<Data::DesignPtr>& designs);
    static void SelectDesign(const Data::DesignPtr& design);
    static void UpdateView(QQuickItem* target);

    QQmlComponent* m_themeContainerTemplate = nullptr;
    QQmlComponent* m_indiaThemeContainerTemplate = nullptr;
    QQmlComponent* m_designButtonTemplate = nullptr;
    QQuickItem* m_containerRoot = nullptr;
    QQuickItem* m_singleThemeRoot = nullptr;
    // Shared by the design buttons of all theme cards, so they form one group across the screen.
    PlainToggleGroup m_designToggleGroup;
    // Holds either theme cards or single design buttons, never both, since each Enable takes one
    // layout.
    std::vector<QQuickItem*> m_cards;
    bool m_india = false;
};

} // namespace Helvard::UI::ProductSelection
