#pragma once

#include <QRectF>
#include <QSize>

/// The surface that the app is shown on, in logical pixels: its window, or a phone's size while it has none.
namespace Helvard::UI::Screen {

/// Logical pixels an inch. Qt scales them to the device's own.
constexpr float Dpi = 160;

QSize Size();
/// The part of the window that nothing of the system covers.
QRectF SafeArea();

bool IsLandscape();
/// Turns the window on its side, or upright again.
void SetLandscape(bool landscape);

/// Keeps the display from sleeping, or leaves that to the system's setting again.
void SetNeverSleep(bool neverSleep);
bool NeverSleeps();

bool IsSoftKeyboardVisible();
/// 0 while it is hidden.
qreal SoftKeyboardHeight();

} // namespace Helvard::UI::Screen

namespace Helvard::MobileDeviceType {

float DeviceDiagonalSizeInInches();
/// Larger than 6.5 inches, and less than twice as long as wide.
bool IsTablet();

} // namespace Helvard::MobileDeviceType
