/*
 * Creates the screens once, then shows and hides them as states are entered and left. Initialize
 * fills the registry, which the other methods search by state type; EnableView and DisableView
 * keep the stack in step with what is shown, and the back key goes to its top. The screens live as
 * children of the container and follow its size.
 */
#include "app/views/ViewController.h"

#include "app/Utility.h"
#include "app/views/InputController.h"
#include "platform/ui/Items.h"

#include <QQmlComponent>

#include <algorithm>

namespace Helvard::UI {

ViewController::ViewController(QQuickItem& container, Data::IDataContext& dataContext,
                               std::vector<ViewReference> viewReferences)
    : m_container(container), m_dataContext(dataContext), m_viewReferences(std::move(viewReferences))
{
    Connect(&container, &QQuickItem::widthChanged, this, &ViewController::FitViews);
    Connect(&container, &QQuickItem::heightChanged, this, &ViewController::FitViews);
}

ViewController::~ViewController()
{
    // Both lists are emptied before the first delete, so code that runs while a screen is
    // destroyed finds no pointer to a deleted one.
    m_viewStack.clear();
    for (const auto& [stateType, view] : std::exchange(m_views, {}))
        delete view;
}

void ViewController::Initialize()
{
    // Behind a hidden container, so that no screen counts as shown before its state is entered.
    m_container.setVisible(false);
    for (std::size_t index = 0; index < m_viewReferences.size(); ++index) {
        const ViewReference& reference = m_viewReferences[index];
        if (reference.viewPrefab) {
            CreateView(reference);
        } else {
            Log::Error(
                u"Invalid view prefab assignment for %1 at index %2"_s.arg(ToString(reference.stateType)).arg(index));
        }
    }
    for (const auto& [stateType, view] : m_views) {
        // Guarded so that one failing screen does not keep the rest from being hidden. The
        // SetActive below hides the screen even if its Disable threw or does not call the base.
        if (view->IsActive())
            Guard([hidden = view] { hidden->Disable(); });
        view->SetActive(false);
    }
    m_container.setVisible(true);

    using Controllers::InputController;
    Connect(&InputController::Instance(), &InputController::OnBackButtonPress, this, [this] {
        if (ViewBehaviour* view = CurrentView())
            view->BackButtonPressed();
    });
}

void ViewController::InitializeViews()
{
    for (const auto& [stateType, view] : m_views) {
        try {
            view->Initialize(m_dataContext);
        } catch (const std::exception& error) {
            // The position among the container's children, not in `m_viewReferences`: a reference
            // without a prefab makes no child, so the two can differ.
            const QString index = QString::number(m_container.childItems().indexOf(view));
            Log::Error(u"Failed to initialize viewbehaviour %1 on index %2 (%3)"_s.arg(
                view->objectName(), index, QString::fromUtf8(error.what())));
        }
    }
}

void ViewController::EnableView(StateType stateType)
{
    if (ViewBehaviour* view = GetViewByStateType(stateType)) {
        // Enable comes before the push, so a screen whose Enable throws is not put on the stack by
        // this call.
        view->Enable(m_dataContext);
        m_viewStack.push_back(view);
    }
}

void ViewController::DisableView(StateType stateType)
{
    ViewBehaviour* view = GetViewByStateType(stateType);
    if (!view)
        return;
    view->Disable();
    if (m_viewStack.empty())
        return;
    if (m_viewStack.back() != view)
        Log::Warning(u"Disabled view that was not on top of the stack!"_s);
    // A forced enter of the enabled state pushes its screen a second time, while one exit follows.
    // Removing each occurrence turns Home, Design, Design into Home.
    std::erase(m_viewStack, view);
}

void ViewController::DisableAllViews()
{
    for (const auto& [stateType, view] : m_views)
        view->Disable();
}

ViewBehaviour* ViewController::GetViewByStateType(StateType stateType) const
{
    // A linear search; the vector keeps the order of creation.
    const auto entry = std::ranges::find(m_views, stateType, &decltype(m_views)::value_type::first);
    return entry == m_views.end() ? nullptr : entry->second;
}

void ViewController::CreateView(const ViewReference& reference)
{
    if (GetViewByStateType(reference.stateType))
        throw Failure(u"Two screens are registered for "_s + ToString(reference.stateType));

    const QVariantMap size{{u"width"_s, m_container.width()}, {u"height"_s, m_container.height()}};
    auto* view = Instantiate<ViewBehaviour>(reference.viewPrefab, &m_container, size);
    if (view->objectName().isEmpty()) {
        // Cuts at the first dot: a file HomeView.qml gives HomeView, which is then spaced out for
        // the logs.
        const QString templateName = reference.viewPrefab->url().fileName().section(u'.', 0, 0);
        view->setObjectName(Utility::AddSpacesToSentence(templateName, true));
    }
    m_views.emplace_back(reference.stateType, view);
}

// Resizes hidden screens too, so that they already fit when they are next shown.
void ViewController::FitViews()
{
    for (const auto& [stateType, view] : m_views)
        view->setSize(m_container.size());
}

} // namespace Helvard::UI
