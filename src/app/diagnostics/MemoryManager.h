#pragma once

#include "platform/core/ControllerBehaviour.h"

namespace Helvard::Controllers {

/// Reports each time that the device runs short of memory.
class MemoryManager final : public ControllerBehaviour<MemoryManager> {
    Q_OBJECT

public:
    /// Sends a warning to the error reports; a development setup also shows a toast.
    static void OnLowMemory();

private:
    void Start() override { StartRoutine(Watch()); }
    static Routine Watch();
};

} // namespace Helvard::Controllers
