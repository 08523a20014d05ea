/*
 * Keeps a mirror switch and a row of type buttons in step with the current design. Enable reads
 * the design's mirror, builds the buttons from the product and then sets the switch. From there
 * both the switch and the buttons lead to ChangeMirror, which writes the design and rebuilds the
 * car, while switching off removes the component. m_selectedMirror outlives the removal, and that
 * is how the same type can come back.
 */
#include "ui/editing/mirrors/EditMirrorsView.h"

#include "app/services/HapticsController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/Positions.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"

#include <algorithm>

namespace Helvard::UI {

using DataConstants::ComponentType::Mirror;

void EditMirrorsView::Enable(Data::IDataContext& dataContext)
{
    DesignEditView::Enable(dataContext);
    const Data::ComponentVisualizationPtr mirror = CurrentDesign().TryGetComponentOfType(Mirror);
    // Must be set before InitializeButtons, which compares each type's id with it to mark the
    // chosen button.
    m_selectedMirror = mirror ? mirror->component : QString();
    InitializeButtons();
    m_mirrorToggle->ToggleInstantly(mirror != nullptr);
    // A mirror already in the design can be switched off even if the product offers no types; with
    // neither, there is nothing to switch.
    m_mirrorToggle->SetInteractable(mirror || !m_mirrorButtons.empty());
    Log::Info(u"Initialized mirror controls"_s);
}

void EditMirrorsView::InitializeButtons()
{
    // Enable can run again for another product, so the old buttons go before new ones are added.
    DestroyAll(m_mirrorButtons);
    m_mirrorToggleGroup.ClearToggles();

    const Data::Product& product = SelectedProduct();
    QStringList ids;
    for (const Data::GenericComponent& type : product.componentsData.accessories.mirrors.types) {
        // A missing image is only logged; the type still gets its button.
        if (type.image.isEmpty())
            Log::Error(u"Null mirror sprite!"_s);
        auto* button = Instantiate<ComponentButton>(m_mirrorButtonTemplate, m_buttonContainer);
        button->Initialize(type, &m_mirrorToggleGroup, type.id == m_selectedMirror,
                           std::bind_front(&EditMirrorsView::ChangeMirror, this), false);
        m_mirrorButtons.push_back(button);
        ids.append(type.id);
    }
    Log::Info(u"Created mirror options: "_s + ids.join(u", "));
}

void EditMirrorsView::OnMirrorToggle()
{
    Controllers::HapticsController::Instance().Vibrate(HapticKind::MediumImpact);
    if (m_mirrorToggle->IsOn())
        RestoreMirror();
    else
        RemoveMirror();
}

void EditMirrorsView::RestoreMirror()
{
    if (m_mirrorButtons.empty())
        return;
    // With buttons A and B, a remembered B gives B; an empty or no longer offered id gives A. The
    // check above guarantees that front() exists.
    const auto last =
        std::ranges::find(m_mirrorButtons, m_selectedMirror, [](auto* button) { return button->Component().id; });
    ComponentButton* button = last != m_mirrorButtons.end() ? *last : m_mirrorButtons.front();
    button->SetIsOn(true);
    ChangeMirror(button->Component());
}

void EditMirrorsView::RemoveMirror()
{
    m_mirrorToggleGroup.SetAllTogglesOff(true);
    // m_selectedMirror is left as it is, for RestoreMirror to look up.
    CurrentDesign().RemoveComponentsOfType(Mirror);
    RebuildCar();
}

void EditMirrorsView::ChangeMirror(const Data::GenericComponent& mirror)
{
    // Keeps a button from putting a mirror into the design while the switch is off. RestoreMirror
    // passes, as it runs once the switch is on.
    if (!m_mirrorToggle->IsOn())
        return;
    m_selectedMirror = mirror.id;

    Data::Design& design = CurrentDesign();
    const Data::ComponentVisualizationPtr old = design.TryGetComponentOfType(Mirror);
    // An existing mirror is changed through a copy, which then replaces it, so the design never
    // holds a half-changed component. Without one, a new component is made and added instead.
    const Data::ComponentVisualizationPtr next =
        old ? old->CreateCopy() : std::make_shared<Data::ComponentVisualization>(mirror.id, Mirror, u""_s);
    next->component = mirror.id;
    next->ChangePositions({DataConstants::TransformPosition::C});
    if (old)
        design.ReplaceDesignComponent(old, next);
    else
        design.AddComponent(next, true);
    RebuildCarAndLookAt(Mirror);
}

} // namespace Helvard::UI
