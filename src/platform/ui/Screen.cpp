/*
 * Describes the app's surface from the current window, looked up afresh for each answer, and can
 * turn that window on its side. Without a window, sizes fall back to `Window::PhoneSize`, on which
 * the orientation and tablet tests then rest, and `SetLandscape` does nothing.
 */
#include "platform/ui/Screen.h"

#include "platform/device/KeepAwake.h"
#include "platform/ui/Window.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <cmath>

namespace Helvard::UI::Screen {

QSize Size()
{
    const Window* window = Window::Find();
    return window ? window->size() : Window::PhoneSize;
}

QRectF SafeArea()
{
    // Qt places the window's client area clear of the system's bars and cut-outs.
    return {QPointF(), Size()};
}

bool IsLandscape()
{
    return Size().width() > Size().height();
}

void SetLandscape(bool landscape)
{
    Window* window = Window::Find();
    if (!window || IsLandscape() == landscape)
        return;
    window->reportContentOrientationChange(landscape ? Qt::LandscapeOrientation : Qt::PortraitOrientation);
    // Swapping the sides does the turning: 400 by 800 becomes 800 by 400.
    window->resize(window->size().transposed());
}

void SetNeverSleep(bool neverSleep)
{
    Device::KeepAwake(neverSleep);
}

bool NeverSleeps()
{
    return Device::IsKeptAwake();
}

bool IsSoftKeyboardVisible()
{
    return QGuiApplication::inputMethod()->isVisible();
}

qreal SoftKeyboardHeight()
{
    return IsSoftKeyboardVisible() ? QGuiApplication::inputMethod()->keyboardRectangle().height() : 0;
}

} // namespace Helvard::UI::Screen

namespace Helvard::MobileDeviceType {

float DeviceDiagonalSizeInInches()
{
    const QSizeF size = UI::Screen::Size();
    return static_cast<float>(std::hypot(size.width(), size.height())) / UI::Screen::Dpi;
}

bool IsTablet()
{
    const QSize size = UI::Screen::Size();
    // At 160 pixels an inch, 800 by 1280 is about 9.4 inches and 1280 < 1600, so it is a tablet;
    // 360 by 800 is about 5.5 inches and is not.
    return DeviceDiagonalSizeInInches() > 6.5f &&
           std::max(size.width(), size.height()) < 2 * std::min(size.width(), size.height());
}

} // namespace Helvard::MobileDeviceType
