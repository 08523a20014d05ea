#pragma once

#include "sample/models/Car.h"
#include "sample/models/ModelSource.h"
#include "sample/range/Components.h"

#include <QStringList>

/// The models of the range, and the placements that go with them. docs/catalogue.md explains the frames they fit.
namespace Helvard::Sample {

/// Floor, walls B, C and D, the scenic window, skirting and the shell around them.
/// `horizontalDesigns` are the ids of the predesigns with horizontal panels.
ModelSource CabinModel(const Car& car, const QStringList& horizontalDesigns);

/// The front wall, its twin in a through-type car, sills and doors.
ModelSource EntranceModel(const Car& car, const std::vector<DoorSpec>& doors);

ModelSource CeilingsModel(const Car& car, const std::vector<CeilingSpec>& ceilings);

/// The faceplates of the operating panels.
ModelSource FaceplatesModel(const Car& car, const std::vector<CopSpec>& cops);
/// The displays and buttons that hang on the faceplates' sockets.
ModelSource ControlsModel(const std::vector<CopSpec>& cops);

ModelSource MirrorFramesModel(const Car& car, const std::vector<MirrorSpec>& mirrors);
/// The product's `mirrors` records for one mirror or deco package.
Document MirrorRecords(const Car& car, const MirrorSpec& mirror);

ModelSource ScreensModel(const std::vector<ScreenSpec>& screens);

/// The pieces from which the app assembles handrails and buffer rails.
ModelSource RailsModel(const std::vector<HandrailSpec>& handrails);
/// The gap and the lists that the app lays along panel joints.
ModelSource TrimsModel();

/// The product's `transformations` records for one shape.
Document Placements(const Car& car);

} // namespace Helvard::Sample
