/*
 * Names the states that the trees are built of, and publishes the names to QML and to Qt's
 * meta-object system, on which ToString relies.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Helvard::States {
// Gives the namespace a meta-object, without which Q_ENUM_NS has nowhere to register the
// enumeration.
Q_NAMESPACE
QML_NAMED_ELEMENT(StateType)

/// The states of the application machine and of the XR machine.
enum class StateType {
    // Keep the values distinct. C++ accepts two names for one number, but they would be one key in
    // StateManager's map, and a tree holding both would be refused as a double type.
    Root = 0,
    Splash = 1,
    Home = 2,
    ProductGallery = 3,
    DesignGallery = 4,
    Design = 5,
    ArMain = 6,
    ArModeSelect = 7,
    EditPanel = 8,
    ArEditPanel = 9,
    VrEntry = 10,
    EditCeiling = 11,
    ArEditCeiling = 12,
    OnboardingLanguage = 14,
    OnboardingRole = 15,
    OnboardingRegion = 16,
    OnboardingCountry = 17,
    OnboardingLegal = 18,
    OnboardingMarineMode = 19,
    ProductElevatorSolution = 21,
    ProductDesign = 23,
    ProductShape = 24,
    Collection = 25,
    LocalDesign = 26,
    SaveDesign = 28,
    SelectWall = 30,
    EditWall = 31,
    EditFloor = 32,
    MixFloorMaterials = 33,
    EditDoor = 34,
    SelectAccessory = 40,
    EditMediaScreen = 41,
    EditSkirting = 42,
    CustomMaterialInputChoice = 50,
    CustomMaterialPhotoState = 51,
    CustomMaterialCroppingState = 52,
    CustomMaterialMetadataState = 53,
    CustomMaterialFinalizeState = 54,
    CustomMaterialNamingState = 55,
    EditHandrail = 60,
    ContactZelvorState = 70,
    EditCopComponent = 121,
    XrDesign = 140,
    EditMirrors = 150,
    ContactZelvorDesign = 160,
    Settings = 180,
    ModeSetting = 181,
    GraphicsSettings = 182,
    LogViewer = 183,
};
Q_ENUM_NS(StateType)

/// The member's name, or the number when it is none.
QString ToString(StateType type);

} // namespace Helvard::States

namespace Helvard {

using States::StateType;

} // namespace Helvard
