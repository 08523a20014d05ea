#pragma once

class QObject;

namespace Helvard::UI {

/// Puts every call that QML makes on `object` behind `Guard`; an exception must never unwind through the QML engine.
/// Call it once the object is fully constructed and before QML sees it. A `Widget` does this by itself.
void GuardCallsFromQml(QObject& object);

} // namespace Helvard::UI
