#pragma once

#include "app/services/IToast.h"
#include "app/services/ToastMessage.h"
#include "platform/core/ControllerBehaviour.h"

#include <QEasingCurve>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <list>
#include <vector>

namespace Helvard::Controllers {

/// Where toasts appear and how they move. Points are a card's top left corner within its parent.
struct ToastStage {
    QPointF toastSpawnPoint;
    /// Where the newest toast rests; the older ones stack below it.
    QPointF toastFirstPoint;
    qreal toastSpacing = 8;
    /// Seconds.
    float animationDuration = 0.3f;
    QEasingCurve animationCurve = QEasingCurve::OutCubic;
};

/// Stacks the short notices at the top of the screen, at most one for each message.
class ToastController final : public ControllerBehaviour<ToastController> {
    Q_OBJECT

public:
    /// Makes one hidden card for each message. Until then a toast is only remembered as showing.
    void MakeToasts(const ToastStage& stage, const std::function<IToast&()>& makeCard);

    /// False, after a warning, when that message is on screen already.
    bool ShowToast(MessageId message);
    /// Shows another message at each call, all of them in turn.
    void ShowDebugToast();
    bool IsShowing(MessageId message) const;

    /// Takes a confirmed or expired toast off the stack; nothing happens when it is not there.
    void OnToastHidden(MessageId message);
    void OnToastSizeChange(MessageId message);
    void OnToastLinkPressed(const QString& linkId) const;

private:
    struct Card {
        MessageId id;
        IToast* toast = nullptr;
        /// Null once the card is gone.
        QPointer<QQuickItem> item;
    };

    struct ToastAnimationTarget {
        Card card;
        QPointF from;
        QPointF to;
    };

    void Restack();
    Routine Slide();
    void PlaceToasts(qreal progress);

    ToastStage m_stage;
    std::vector<Card> m_cachedToasts;
    /// Newest first.
    std::list<ToastAnimationTarget> m_currentToasts;
    RoutineHandle m_animationRoutine;
};

} // namespace Helvard::Controllers
