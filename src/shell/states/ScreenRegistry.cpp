/*
 * Builds the list that pairs application states with the QML templates of their screens. The
 * "editors" section of the settings is read once at the start, and a small lambda then loads one
 * template after another from the toolkit, screens and editing modules. Two of the entries depend
 * on those settings; the others are fixed. WireUi hands the finished list to the ViewController,
 * which SplashState later asks for its view by state type. Because the list is ordered for
 * drawing, the sequence of the calls is part of the result.
 */
#include "shell/states/ScreenRegistry.h"

#include "platform/core/JsonRecord.h"
#include "platform/core/Settings.h"

namespace Helvard::Shell {
namespace {

/// The section "editors" of the settings: which screen is shown for a state that has two.
struct EditorSettings {
    /// "dropdown" or "tabbed".
    QString wall;
    /// "expander" or "classic".
    QString cop;

    // Both fields have to be listed here as well as declared, since the record macro is given
    // their names.
    HELVARD_JSON_RECORD(EditorSettings, wall, cop)
};

} // namespace

std::vector<UI::ViewReference> LoadScreens(UI::Window& window)
{
    // Read once for the whole list, so a setting that changes later has no effect on the templates
    // already chosen.
    const auto editors = Settings::Instance().Section<EditorSettings>("editors");
    std::vector<UI::ViewReference> screens;
    // Appends one pair, so the order of the calls below is the drawing order. Moving a line can
    // change which screen covers another.
    const auto add = [&](StateType state, const char* module, const QString& name) {
        // The module is given by its last part: "Editing" becomes "Helvard.Editing". The name must
        // match a template of that module.
        screens.push_back({state, window.LoadTemplate(u"Helvard."_s + QLatin1StringView(module), name)});
    };

    // Start-up and onboarding
    add(StateType::Splash, "Toolkit", u"SplashView"_s);
    add(StateType::OnboardingMarineMode, "Screens", u"OnboardingMarineModeView"_s);
    add(StateType::OnboardingLanguage, "Screens", u"OnboardingLanguageView"_s);
    add(StateType::OnboardingRole, "Screens", u"OnboardingRoleView"_s);
    add(StateType::OnboardingRegion, "Screens", u"OnboardingRegionView"_s);
    add(StateType::OnboardingCountry, "Screens", u"OnboardingCountryView"_s);
    add(StateType::OnboardingLegal, "Screens", u"OnboardingLegalView"_s);
    add(StateType::ModeSetting, "Screens", u"ModeSettingView"_s);

    // Choosing a product
    add(StateType::Home, "Screens", u"HomeView"_s);
    add(StateType::ProductElevatorSolution, "Screens", u"ElevatorSolutionView"_s);
    add(StateType::ProductDesign, "Screens", u"DesignThemeView"_s);
    add(StateType::ProductShape, "Screens", u"CarShapeView"_s);

    // The car, in 3D, AR and stereo
    add(StateType::Design, "Screens", u"DesignView"_s);
    add(StateType::ArMain, "Screens", u"ARView"_s);
    add(StateType::ArModeSelect, "Screens", u"ARModeView"_s);
    add(StateType::VrEntry, "Screens", u"VREntryView"_s);

    // The edit menu and the walls
    add(StateType::EditPanel, "Editing", u"EditPanelView"_s);
    add(StateType::SelectAccessory, "Editing", u"SelectAccessoryView"_s);
    add(StateType::EditDoor, "Editing", u"DoorEditPanelView"_s);
    add(StateType::EditMirrors, "Editing", u"EditMirrorsView"_s);
    add(StateType::SelectWall, "Editing", u"WallSelectionPanelView"_s);
    // Just the exact text "tabbed" selects the tabbed panel. An empty value, a misspelling or
    // "Tabbed" with a capital falls through to the dropdown panel. The panel for EditCopComponent
    // is chosen in the same way: "classic" is matched exactly and any other text gives the
    // expander.
    add(StateType::EditWall, "Editing",
        editors.wall == u"tabbed" ? u"WallEditPanelView"_s : u"WallEditDropdownPanelView"_s);

    // The other editors
    add(StateType::EditCopComponent, "Editing",
        editors.cop == u"classic" ? u"CopEditPanelView"_s : u"CopEditExpanderPanelView"_s);
    add(StateType::EditCeiling, "Editing", u"CeilingEditPanelView"_s);
    add(StateType::EditHandrail, "Editing", u"HandrailsEditPanelView"_s);
    add(StateType::EditSkirting, "Editing", u"SkirtingEditPanelView"_s);
    add(StateType::EditMediaScreen, "Editing", u"MediaScreenEditPanelView"_s);

    // The floor, and finishes from a photo
    add(StateType::EditFloor, "Editing", u"FloorEditPanelView"_s);
    add(StateType::MixFloorMaterials, "Editing", u"FloorMixerView"_s);
    add(StateType::CustomMaterialInputChoice, "Editing", u"CustomMaterialInputChoiceView"_s);
    add(StateType::CustomMaterialPhotoState, "Editing", u"CustomMaterialCameraView"_s);
    add(StateType::CustomMaterialCroppingState, "Editing", u"CustomMaterialCroppingView"_s);
    add(StateType::CustomMaterialMetadataState, "Editing", u"CustomMaterialMetadataView"_s);
    add(StateType::CustomMaterialFinalizeState, "Editing", u"CustomMaterialFinalizeView"_s);
    add(StateType::CustomMaterialNamingState, "Editing", u"CustomMaterialNamingView"_s);

    // Saved designs
    add(StateType::Collection, "Screens", u"CollectionView"_s);
    add(StateType::LocalDesign, "Screens", u"LocalDesignView"_s);
    add(StateType::SaveDesign, "Screens", u"SaveDesignView"_s);

    // Contact and settings
    add(StateType::ContactZelvorState, "Screens", u"ContactZelvorView"_s);
    // Two states share this template. Each still needs its own entry, because a view is looked up
    // by its state type and not by its template name.
    add(StateType::ContactZelvorDesign, "Screens", u"ContactZelvorView"_s);
    add(StateType::Settings, "Screens", u"SettingsView"_s);
    add(StateType::GraphicsSettings, "Screens", u"GraphicsSettingsView"_s);
    add(StateType::LogViewer, "Screens", u"LogView"_s);

    return screens;
}

} // namespace Helvard::Shell
