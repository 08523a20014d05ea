#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"
#include "platform/core/ControllerBehaviour.h"

#include <vector>

class QQmlComponent;

namespace Helvard::UI {

/// The screen of one state.
struct ViewReference {
    StateType stateType;
    QQmlComponent* viewPrefab;
};

/// The registry of screens, and the stack of those shown, whose top receives the back key.
class ViewController final : public ControllerBehaviour<ViewController> {
    Q_OBJECT

public:
    /// The screens become children of `container`, later ones drawn over earlier ones. It and `dataContext` must
    /// outlive the controller.
    ViewController(QQuickItem& container, Data::IDataContext& dataContext, std::vector<ViewReference> viewReferences);
    ~ViewController() override;

    /// Makes every screen, hidden, and listens to the back key.
    void Initialize() override;
    /// Hands the loaded data to every screen. One that fails is logged.
    void InitializeViews();

    /// Shows the screen of the state and pushes it on the stack. A state without a screen changes nothing.
    void EnableView(StateType stateType);
    /// Hides the screen of the state and takes it off the stack, wherever and however often it stands there.
    void DisableView(StateType stateType);
    /// Hides every screen and leaves the stack as it is.
    void DisableAllViews();

    /// Null when the state has no screen.
    ViewBehaviour* GetViewByStateType(StateType stateType) const;
    /// The top of the stack; null when it is empty.
    ViewBehaviour* CurrentView() const { return m_viewStack.empty() ? nullptr : m_viewStack.back(); }

private:
    void CreateView(const ViewReference& reference);
    void FitViews();

    QQuickItem& m_container;
    Data::IDataContext& m_dataContext;
    std::vector<ViewReference> m_viewReferences;
    std::vector<std::pair<StateType, ViewBehaviour*>> m_views;
    std::vector<ViewBehaviour*> m_viewStack;
};

} // namespace Helvard::UI
