#pragma once

#include "platform/core/Routine.h"

/// The reference lists: countries, roles, building types and the like.
namespace Helvard::Content {

class BackendStatus;

/// Refreshes the saved copies from the back end. Only a JSON array replaces one, and an empty one only a copy that
/// has no entries either. `backend` must outlive the routine.
Routine LoadMiscellaneousData(BackendStatus& backend);
/// Whether every list that `LoadMiscellaneousData` refreshes has a saved copy, as after a start that reached the back
/// end.
bool ReferenceDataSaved();

/// Fills the data store with the lists that onboarding needs, and with the user's settings, which refer to them.
void ReadReferenceListsAndSettings();

/// Fills the data store with the building types and the vessel types.
void ReadBuildingTypes();

} // namespace Helvard::Content
