/*
 * Lets a design wear an unstored finish and undoes that unless it is stored. `Begin` keeps a copy
 * of the current design beside a pointer to the live one; a set `m_design` is what marks a draft
 * as running. `Store` ends the draft by dropping both, while `Discard` copies the old state back,
 * also when a state change leaves the shaping steps.
 */
#include "ui/editing/common/FinishDraft.h"

#include "app/AppController.h"
#include "app/services/ToastController.h"
#include "data/catalogue/Finish.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/SceneManager.h"

#include <algorithm>
#include <array>

namespace Helvard::UI {

namespace {

bool IsShapingADraft()
{
    constexpr std::array Steps{StateType::MixFloorMaterials, StateType::CustomMaterialFinalizeState,
                               StateType::CustomMaterialNamingState};
    return std::ranges::any_of(Steps, [](StateType step) { return AppController::Instance().IsEnabledState(step); });
}

} // namespace

FinishDraft::FinishDraft(Data::IDataContext& dataContext) : m_dataContext(dataContext)
{
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, [this] {
        if (!IsShapingADraft())
            Discard();
    });
}

void FinishDraft::Begin()
{
    Discard();
    // Throws without a design, before `m_design` is set, so no half-begun draft remains.
    m_before = Require(m_dataContext.CurrentDesign(), "design").Clone();
    m_design = m_dataContext.CurrentDesign();
}

bool FinishDraft::Store()
{
    const QString id = Require(m_dataContext.CachedCustomFinish(), "finish to store").id;
    // Only an id that was not there before is noted, so `Discard` never removes a finish that had
    // been stored earlier.
    if (!m_dataContext.CustomFinishes().Contains(id))
        m_unwritten.append(id);
    if (!m_dataContext.StoreCustomMaterial()) {
        Controllers::ToastController::Instance().ShowToast(MessageId::GenericError);
        return false;
    }

    m_unwritten.clear();
    m_design.reset();
    m_before.reset();
    m_dataContext.EmptyCustomCaches();
    return true;
}

void FinishDraft::Discard()
{
    // Taken out first, so a nested call finds no draft and returns.
    const Data::DesignPtr design = std::exchange(m_design, nullptr);
    if (!design)
        return;

    *design = *std::exchange(m_before, nullptr);
    for (const QString& id : std::exchange(m_unwritten, {}))
        m_dataContext.RemoveFinish(id);
    // One by one, because the photo has to stay for another try.
    m_dataContext.CacheCustomFinish(nullptr);
    m_dataContext.CacheCustomMaterial(nullptr);
    m_dataContext.CacheCustomTexture(nullptr);

    // The restored design may no longer be the one on show; then the car needs no update.
    if (design == m_dataContext.CurrentDesign() && AppController::Instance().IsStateEntered(StateType::Design))
        SceneManager::Instance().UpdateState(false);
}

} // namespace Helvard::UI
