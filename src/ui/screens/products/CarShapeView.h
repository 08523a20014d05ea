#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/pickers/CarToggles.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI::ProductSelection {

/// Chooses the current design's car shape and car type among those that the product offers and the rules allow.
/// Their drawings are resources/packaged/drawings/shape-<id>.svg and type-<id>.svg.
class CarShapeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CarShapeViewBase)
    Q_PROPERTY(QQmlComponent* shapeButtonTemplate MEMBER m_shapeButtonTemplate)
    Q_PROPERTY(QQmlComponent* typeButtonTemplate MEMBER m_typeButtonTemplate)
    Q_PROPERTY(QQuickItem* shapeRoot MEMBER m_shapeRoot)
    Q_PROPERTY(QQuickItem* typeRoot MEMBER m_typeRoot)
    Q_PROPERTY(QString imageNotFoundSprite MEMBER m_imageNotFoundSprite)
    /// False when the rules leave no car to build.
    Q_PROPERTY(bool canStart READ CanStart NOTIFY optionsChanged)

public:
    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// Opens the design once the downloads are done. Switching the transition overlay off cancels the wait.
    Q_INVOKABLE void StartPressed();

    bool CanStart() const { return !m_carShapeButtons.empty() && !m_carTypeButtons.empty(); }

signals:
    void optionsChanged();

protected:
    void OnCreate() override;

private:
    void PopulateCarShapes();
    void PopulateCarTypes();
    void OnCarShapeSelection(ZelvorToggle* toggle);
    void OnCarTypeSelection(ZelvorToggle* toggle);
    QString DrawingOf(const QString& kind, const QString& id) const;
    static Routine Transition();

    QQmlComponent* m_shapeButtonTemplate = nullptr;
    QQmlComponent* m_typeButtonTemplate = nullptr;
    QQuickItem* m_shapeRoot = nullptr;
    QQuickItem* m_typeRoot = nullptr;
    QString m_imageNotFoundSprite;
    ZelvorToggleGroup* m_toggleGroupCarShapes = new ZelvorToggleGroup(this);
    ZelvorToggleGroup* m_toggleGroupCarTypes = new ZelvorToggleGroup(this);
    std::vector<CarShapeToggle*> m_carShapeButtons;
    std::vector<CarTypeToggle*> m_carTypeButtons;
    RoutineHandle m_transitionRoutine;
};

} // namespace Helvard::UI::ProductSelection
