/*
 * Keeps one prepared card per message and a list of the toasts now showing. Showing or hiding a
 * toast changes that list and then calls `Restack`, which gives each card a start and a resting
 * place and starts a routine that slides them there. A new slide replaces the one under way.
 */
#include "app/services/ToastController.h"

#include "app/AppController.h"

#include <QQuickItem>

#include <algorithm>

namespace Helvard::Controllers {

void ToastController::MakeToasts(const ToastStage& stage, const std::function<IToast&()>& makeCard)
{
    m_stage = stage;
    m_currentToasts.clear();
    m_cachedToasts.clear();
    // Relies on the `MessageId` values running from 0 without gaps.
    for (int value = 0; value < MessageIdCount; ++value) {
        const auto id = static_cast<MessageId>(value);
        IToast& toast = makeCard();
        toast.SetToastContents(TypeOf(id), id);
        toast.RectTransform().setVisible(false);
        m_cachedToasts.push_back({id, &toast, &toast.RectTransform()});
    }
}

bool ToastController::ShowToast(MessageId message)
{
    if (IsShowing(message)) {
        Log::Warning(u"Already showing toast "_s + ToString(message));
        return false;
    }

    const auto cached = std::ranges::find(m_cachedToasts, message, &Card::id);
    // Without a card the entry holds only the id. `IsShowing` still finds it, and the layout skips
    // it.
    const Card card = cached != m_cachedToasts.end() ? *cached : Card{message};
    m_currentToasts.push_front({card, m_stage.toastSpawnPoint, m_stage.toastFirstPoint});
    if (card.item) {
        // `Restack` starts each slide from the item's present position, so a reused card must
        // first go back to the spawn point.
        card.item->setPosition(m_stage.toastSpawnPoint);
        // Sizes the card for its text, so it has to come before `Restack` reads the height.
        card.toast->ShowToast();
        if (QQuickItem* lowest = card.item->parentItem()->childItems().constFirst(); lowest != card.item)
            card.item->stackBefore(lowest);
    }
    Restack();
    return true;
}

void ToastController::ShowDebugToast()
{
    const auto next = std::ranges::find_if(m_cachedToasts, [&](const Card& card) { return !IsShowing(card.id); });
    if (next == m_cachedToasts.end())
        return;
    ShowToast(next->id);
    // Moves the card just shown to the end so that the others get their turn. With A, B and C and
    // only A showing, B is shown and the order becomes A, C, B.
    std::rotate(next, next + 1, m_cachedToasts.end());
}

bool ToastController::IsShowing(MessageId message) const
{
    return std::ranges::any_of(m_currentToasts, [&](const auto& target) { return target.card.id == message; });
}

void ToastController::OnToastHidden(MessageId message)
{
    if (m_currentToasts.remove_if([&](const auto& target) { return target.card.id == message; }) > 0)
        Restack();
}

void ToastController::OnToastSizeChange(MessageId message)
{
    if (IsShowing(message))
        Restack();
}

void ToastController::OnToastLinkPressed(const QString& linkId) const
{
    if (linkId == RedirectCase::GraphicsSettings)
        AppController::Instance().SetState(StateType::GraphicsSettings);
}

void ToastController::Restack()
{
    // With a first point at y 10, a spacing of 8 and a newest card 40 high, the next card rests at
    // y 58.
    QPointF rest = m_stage.toastFirstPoint;
    for (ToastAnimationTarget& target : m_currentToasts) {
        if (!target.card.item)
            continue;
        // Starting from the current place lets a card caught in mid-slide go on without a jump.
        target.from = target.card.item->position();
        target.to = rest;
        rest.ry() += target.card.item->height() + m_stage.toastSpacing;
    }
    // Two slides at once would both set the positions, each with its own progress.
    m_animationRoutine.Stop();
    m_animationRoutine = StartRoutine(Slide());
}

Routine ToastController::Slide()
{
    for (float phase = 0; phase < 1; phase += FrameLoop::Instance().DeltaTime() / m_stage.animationDuration) {
        PlaceToasts(m_stage.animationCurve.valueForProgress(phase));
        co_await NextFrame{};
    }
    // A slow frame must not leave the stack short of its place.
    PlaceToasts(1);
}

void ToastController::PlaceToasts(qreal progress)
{
    for (const ToastAnimationTarget& target : m_currentToasts) {
        // Checked on each frame, because a card can be destroyed while the slide is waiting.
        if (target.card.item)
            target.card.item->setPosition(target.from + progress * (target.to - target.from));
    }
}

} // namespace Helvard::Controllers
