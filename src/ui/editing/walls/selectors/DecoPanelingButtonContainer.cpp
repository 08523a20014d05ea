/*
 * Runs a picker that shows the chosen deco package when closed and a list of buttons when open.
 * Initialize builds the buttons and takes the starting choice from the current design; OpenPanel
 * marks and centres that choice. A press reaches OnMirrorSelected through the toggle group, which
 * reports it, updates the closed view and starts closing. Both views follow one phase value, set
 * directly or frame by frame by a routine.
 */
#include "ui/editing/walls/selectors/DecoPanelingButtonContainer.h"

#include "app/localization/LocalizationController.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/DataStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "ui/editing/walls/WallChanges.h"

#include <algorithm>

namespace Helvard::UI {

void DecoPanelingButtonContainer::OnCreate()
{
    Connect(&m_toggleGroup, &ZelvorToggleGroup::OnToggleActivated, this,
            &DecoPanelingButtonContainer::OnMirrorSelected);
}

void DecoPanelingButtonContainer::Initialize(const std::vector<Data::GenericComponent>& mirrorTypes)
{
    // The group lets go of the toggles before their buttons are destroyed, so it is not left
    // holding dead ones.
    m_toggleGroup.ClearToggles();
    DestroyAll(m_currentMirrorButtons);
    for (const Data::GenericComponent& type : mirrorTypes) {
        auto* button = Instantiate<DecoMirrorButton>(m_buttonTemplate, m_mirrorButtonContainer);
        button->SetToggleGroup(&m_toggleGroup);
        button->SetComponent(type);
        m_currentMirrorButtons.push_back(button);
    }

    // Stands in when no button matches the design's package, so the closed view shows a translated
    // text instead of the previous choice.
    Data::GenericComponent nothing;
    nothing.name = u"ui-general-not-selected"_s;
    const DecoMirrorButton* current = ButtonOfCurrentPackage();
    SetSelectedUIElements(current ? current->Component() : nothing);
    SetPanelState(false, true);
    Log::Info(u"Created %1 mirror buttons"_s.arg(m_currentMirrorButtons.size()));
}

void DecoPanelingButtonContainer::SetSelectedUIElements(const Data::GenericComponent& selection)
{
    m_selectedTypeText = Translate(selection.name);
    m_selectedImagePath = selection.image;
    emit selectionChanged();
}

DecoMirrorButton* DecoPanelingButtonContainer::ButtonOfCurrentPackage() const
{
    // A current design is required here, and therefore by Initialize and OpenPanel too.
    const QString package = WallChanges::ChosenComponent(Require(Data::DataStore::Instance().CurrentDesign(), "design"),
                                                         DataConstants::ComponentType::DecoPackage);
    const auto found =
        std::ranges::find(m_currentMirrorButtons, package, [](const auto* button) { return button->Component().id; });
    return found != m_currentMirrorButtons.end() ? *found : nullptr;
}

void DecoPanelingButtonContainer::OpenPanel()
{
    SetPanelState(true, false);
    DecoMirrorButton* current = ButtonOfCurrentPackage();
    if (!current)
        return;
    // Set silently: a reported change would count as a choice, run OnMirrorSelected and close the
    // panel again.
    m_toggleGroup.SetToggle(current, true, true);
    // Centring needs the button's final position, so the layout is brought up to date first.
    LayOutNow(*this);
    if (QQuickItem* list = EnclosingScrollList(*current))
        ScrollToCenter(*list, *current, Qt::Horizontal);
}

void DecoPanelingButtonContainer::OnMirrorSelected(ZelvorToggle* toggle)
{
    // A copy, because a listener may replace the buttons.
    const Data::GenericComponent package = Require(qobject_cast<DecoMirrorButton*>(toggle), "button").Component();
    emit OnDecoPackageChange(package);
    SetSelectedUIElements(package);
    Log::Info(u"Deco package selection changed to "_s + package.id);
    SetPanelState(false, false);
}

void DecoPanelingButtonContainer::SetPanelState(bool open, bool instant)
{
    Log::Info(u"Setting mirror panel to %1 state"_s.arg(open ? u"open"_s : u"closed"_s));
    if (instant) {
        // A routine still running would overwrite the phase on its next frame, so it is stopped
        // first.
        m_animationRoutine.Stop();
        SetAnimationPhase(open ? 1 : 0);
    } else if (m_animationRoutine.IsRunning()) {
        Log::Error(u"Animation already running"_s);
    } else {
        m_animationRoutine = StartRoutine(Animate(open));
    }
}

Routine DecoPanelingButtonContainer::Animate(bool open)
{
    // Frame time as a share of the transition, read anew for each frame. At 0.05 s per frame and
    // 0.2 s in total, progress runs through about 0.25, 0.5 and 0.75; closing feeds the curve
    // 0.75, 0.5 and 0.25.
    const auto step = [this] { return FrameLoop::Instance().DeltaTime() / m_transitionTime; };
    for (float progress = step(); progress < 1; progress += step()) {
        SetAnimationPhase(static_cast<float>(m_transitionCurve.valueForProgress(open ? progress : 1 - progress)));
        co_await NextFrame{};
    }
    // The loop ends before progress 1 is drawn, so the exact end value is set here.
    SetAnimationPhase(open ? 1 : 0);
}

void DecoPanelingButtonContainer::SetAnimationPhase(float phase)
{
    m_phase = phase;
    emit phaseChanged();
}

} // namespace Helvard::UI
