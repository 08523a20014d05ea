#pragma once

#include "app/states/StateType.h"
#include "data/Forward.h"
#include "platform/core/ControllerBehaviour.h"

#include <QStringList>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// A mixed floor or a photo finish that the car wears before it is stored. Unless it is stored, it comes off again
/// when the app leaves the screens that shape it, so no design keeps the id of a finish that does not exist.
class FinishDraft final : public ControllerBehaviour<FinishDraft> {
    Q_OBJECT

public:
    /// `dataContext` must outlive it. Build it after the `AppController`.
    explicit FinishDraft(Data::IDataContext& dataContext);

    /// Remembers the current design. Call it before caching the finish's records and putting it on.
    void Begin();
    /// Stores the cached records for good. False, after a toast, when they could not be written; the draft goes on.
    bool Store();
    /// Drops the cached records and makes the design what it was. Does nothing without a draft.
    void Discard();

private:
    Data::IDataContext& m_dataContext;
    Data::DesignPtr m_design;
    Data::DesignPtr m_before;
    /// Finishes that a failed `Store` has left in the data context, but not on disk.
    QStringList m_unwritten;
};

} // namespace Helvard::UI
