/*
 * Drives the app's window as a person would: finds items by object name or text and sends touches,
 * wheel turns and key presses through Qt's window-system and test interfaces. Time is virtual, so
 * each action steps `m_time` itself to let the app respond and its animations play. Searches first
 * bring the layout up to date. An item that cannot be found or pressed ends in a `Failure` that
 * tells what the screen shows or what would take the press.
 */
#include "support/UiDriver.h"

#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "platform/ui/Window.h"

#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace Helvard::Testing {
namespace {

using UI::Window;

constexpr double PatienceSeconds = 5;

QQuickItem& Root()
{
    return *Window::Instance().contentItem();
}

QString TextOf(const QQuickItem& item)
{
    // These classes are private to Qt Quick, so they are recognised by name, which covers types
    // derived from them as well.
    const bool showsText =
        item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    return showsText ? item.property("text").toString() : QString();
}

void CollectVisible(QQuickItem& parent, std::vector<QQuickItem*>& items)
{
    for (QQuickItem* child : parent.childItems()) {
        // A hidden or fully transparent item takes its whole subtree with it. Otherwise a parent
        // is listed before its children.
        if (child->isVisible() && child->opacity() > 0) {
            items.push_back(child);
            CollectVisible(*child, items);
        }
    }
}

std::vector<QQuickItem*> VisibleBelow(QQuickItem& parent)
{
    std::vector<QQuickItem*> items;
    CollectVisible(parent, items);
    return items;
}

std::vector<QQuickItem*> Matches(QQuickItem& scope, const QString& name)
{
    std::vector<QQuickItem*> matches;
    // A slash leads from an outer item to one inside it: "menu/row/title" looks in each "menu" for
    // "row/title", and there in each "row" for "title". The whole name is compared first, so a
    // text such as "1/2" can still be found.
    const QString outer = name.section(u'/', 0, 0);
    for (QQuickItem* item : VisibleBelow(scope)) {
        if (item->objectName() == name || TextOf(*item) == name)
            matches.push_back(item);
        else if (outer != name && item->objectName() == outer)
            std::ranges::copy(Matches(*item, name.section(u'/', 1)), std::back_inserter(matches));
    }
    return matches;
}

/// Scrolls the lists around the item, as a person would before pressing it.
void Reveal(QQuickItem& item)
{
    // Goes from the innermost list outwards and measures again for each, since scrolling an inner
    // list moves the item. Vertically the whole item has to fit, horizontally only its centre.
    for (QQuickItem* list = UI::EnclosingScrollList(item); list; list = UI::EnclosingScrollList(*list)) {
        const QRectF bounds = UI::TransformBoundsTo(&item, *list);
        if (bounds.top() < 0 || bounds.bottom() > list->height())
            UI::ScrollToCenter(*list, item, Qt::Vertical);
        if (bounds.center().x() < 0 || bounds.center().x() > list->width())
            UI::ScrollToCenter(*list, item, Qt::Horizontal);
    }
}

/// Whether a press on `target` counts as one on `item`: a control, a part of it, or the area that takes its presses.
bool Serves(const QQuickItem& target, QQuickItem& item, QPointF position)
{
    if (&target == &item || item.isAncestorOf(&target))
        return true;
    // A mouse area takes presses for its parent, so a label next to the area counts as part of the
    // same control. Scroll lists are excluded, or a press on a list's background would count for
    // whatever the list holds.
    const QQuickItem* control = target.inherits("QQuickMouseArea") ? target.parentItem() : &target;
    if (UI::IsScrollList(target) || !control->isAncestorOf(&item))
        return false;

    // When the item's own branch would have taken the press, the target covers it.
    QQuickItem* branch = &item;
    // `control` is known to be an ancestor of the item here, so the climb ends at its child that
    // leads to the item.
    while (branch->parentItem() != control)
        branch = branch->parentItem();
    return branch == &target || !UI::PressTargetAt(*branch, position);
}

void SendTouches(const std::vector<QLineF>& fingers, qreal progress, QEventPoint::State state, double now)
{
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    Window& window = Window::Instance();
    QList<QWindowSystemInterface::TouchPoint> points;
    // Each line is the path of one finger, from progress 0 to 1: on a line from (0, 0) to (100,
    // 0), progress 0.25 puts it at (25, 0).
    for (const QLineF& finger : fingers) {
        QWindowSystemInterface::TouchPoint point;
        point.id = static_cast<int>(points.size());
        point.state = state;
        point.pressure = state == QEventPoint::Released ? 0 : 1;
        point.area = QRectF(window.mapToGlobal(finger.pointAt(progress)) - QPointF(2, 2), QSizeF(4, 4));
        points << point;
    }
    // Stamped with the virtual time, so that flicks and double taps do not depend on the machine's speed.
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window, static_cast<ulong>(now * 1000), screen, points);
    if (state == QEventPoint::Updated) {
        // Qt Quick holds a move back until it next draws.
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    }
}

/// On the virtual clock many frames pass between two that the window draws. This does what drawing would do first:
/// it lays the items out, and has those that wait until they come into view make their content.
void CatchUpWithScreen()
{
    UI::LayOutNow(Root());
    emit Window::Instance().afterAnimating();
}

} // namespace

void UiDriver::Open()
{
    Window& window = Window::Instance();
    window.setPosition(0, 0);
    window.show();
    window.requestActivate();
    // This wait runs in real time, because the window system does not follow the virtual clock.
    if (!QTest::qWaitForWindowActive(&window, 30'000))
        throw Failure(u"The window did not open"_s);
    m_time.Step();
}

std::vector<QQuickItem*> UiDriver::FindAll(const QString& name) const
{
    CatchUpWithScreen();
    return Matches(Root(), name);
}

QQuickItem& UiDriver::Find(const QString& name) const
{
    const std::vector<QQuickItem*> matches = FindAll(name);
    if (matches.empty())
        throw Failure(u"\"%1\" is not on screen, which shows: %2"_s.arg(name, Texts().join(u" | "_s)));
    return *matches.front();
}

QStringList UiDriver::Texts() const
{
    CatchUpWithScreen();
    QStringList texts;
    for (const QQuickItem* item : VisibleBelow(Root()))
        texts << TextOf(*item);
    // Null and empty strings compare equal, so this drops items that show no text along with those
    // whose text is empty.
    texts.removeAll(QString());
    return texts;
}

void UiDriver::Tap(const QString& name)
{
    QPointF before;
    // Holds once the first match that can be pressed has the same centre as at the previous check,
    // so that an item still sliding in is not tapped. The exchange stores the new centre and
    // returns the old one: with centres at y = 300, 200 and 200, the third check succeeds.
    const auto restsWithinReach = [&] {
        for (QQuickItem* item : FindAll(name)) {
            if (CanPress(*item))
                return std::exchange(before, CentreOf(*item)) == CentreOf(*item);
        }
        return false;
    };
    // After the timeout this gives the precise reason: `Find` throws when the item is missing, and
    // the other `Tap` when it is covered. An item that merely keeps moving is tapped where it is.
    if (!m_time.StepUntil(restsWithinReach, PatienceSeconds))
        return Tap(Find(name));
    TapAt(before);
}

void UiDriver::Tap(QQuickItem& item)
{
    // The check may scroll the item, so its centre is worked out afresh afterwards.
    if (!CanPress(item)) {
        const QQuickItem* target = UI::PressTargetAt(Root(), CentreOf(item));
        throw Failure(u"Cannot press %1 \"%2\": a press there goes to %3"_s.arg(
            QDebug::toString(&item), TextOf(item), target ? QDebug::toString(target) : u"nothing"_s));
    }
    TapAt(CentreOf(item));
}

void UiDriver::TapAt(QPointF position)
{
    // A path without length and no frames in between make a plain press and release.
    Stroke({QLineF(position, position)}, 0);
    // A button acts when its pulse has played.
    m_time.Advance(0.25);
}

void UiDriver::Drag(QPointF from, QPointF to, int frames)
{
    Stroke({QLineF(from, to)}, frames);
}

void UiDriver::DragTwo(QLineF first, QLineF second, int frames)
{
    Stroke({first, second}, frames);
}

void UiDriver::Pinch(QPointF centre, qreal fromDistance, qreal toDistance)
{
    // Each finger is half the distance from the centre, on a horizontal line. Around x = 200, a
    // pinch from 100 to 200 moves one finger from 150 to 100 and the other from 250 to 300.
    const QPointF from(fromDistance / 2, 0);
    const QPointF to(toDistance / 2, 0);
    DragTwo({centre - from, centre - to}, {centre + from, centre + to});
}

void UiDriver::Wheel(QPointF position, int steps)
{
    Window& window = Window::Instance();
    QWindowSystemInterface::handleWheelEvent(&window, static_cast<ulong>(m_time.Now() * 1000), position,
                                             window.mapToGlobal(position), {},
                                             QPoint(0, steps * QWheelEvent::DefaultDeltasPerStep));
    // The wheel event is only queued, so it has to be delivered before time moves on.
    QWindowSystemInterface::flushWindowSystemEvents();
    m_time.Step(4);
}

void UiDriver::Type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's key codes for letters are those of the capitals, so "a" goes out as Key_A with the
        // text "a".
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &Window::Instance(), key, QString(character), Qt::NoModifier);
    }
    m_time.Step();
}

void UiDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Window::Instance(), key, modifiers);
    m_time.Step(2);
}

void UiDriver::WaitUntil(const char* what, const std::function<bool()>& condition, double timeoutSeconds)
{
    if (!m_time.StepUntil(condition, timeoutSeconds)) {
        throw Failure(
            u"Gave up waiting for %1. The screen shows: %2"_s.arg(QString::fromUtf8(what), Texts().join(u" | "_s)));
    }
}

void UiDriver::WaitFor(const QString& name)
{
    WaitUntil(qUtf8Printable(name), [&] { return Shows(name); });
}

QImage UiDriver::Screenshot() const
{
    CatchUpWithScreen();
    return Window::Instance().grabWindow();
}

QPointF UiDriver::CentreOf(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width(), item.height()) / 2);
}

// Although const, this scrolls the lists around the item to bring it into view. The layout is
// settled first, so that both the scrolling and the search for the press target work with current
// positions. The centre must also lie inside the window's content.
bool UiDriver::CanPress(QQuickItem& item) const
{
    if (!item.isVisible() || !item.isEnabled())
        return false;
    UI::LayOutNow(Root());
    Reveal(item);
    const QQuickItem* target = UI::PressTargetAt(Root(), CentreOf(item));
    return target && Serves(*target, item, CentreOf(item)) && Root().contains(CentreOf(item));
}

// Sends the press, the moves and the release with time steps between them, so that the app sees
// them in separate frames. Four frames put the moves at 0.25, 0.5, 0.75 and 1 of the path; with
// none, the loop and its division are skipped.
void UiDriver::Stroke(const std::vector<QLineF>& fingers, int frames)
{
    SendTouches(fingers, 0, QEventPoint::Pressed, m_time.Now());
    m_time.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        SendTouches(fingers, static_cast<qreal>(frame) / frames, QEventPoint::Updated, m_time.Now());
        m_time.Step();
    }
    SendTouches(fingers, 1, QEventPoint::Released, m_time.Now());
    m_time.Step(2);
}

} // namespace Helvard::Testing
