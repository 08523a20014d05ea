import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingCountryViewBase {
    id: view

    // For finding a region's place: holds the map at `debuggingMapPosition` and `mapZoom`.
    property bool debugPos: false
    property vector2d debuggingMapPosition: Qt.vector2d(0.5, 0.5)
    property real mapZoom: 1

    contentRoot: page.column
    map: regionMap
    topBar: page.topBar

    buttonTemplate: CountryButton {}

    OnboardingListPage {
        id: page

        screen: view
        settingsKey: "ui-mobile-settings-location-header"
        stepKey: "ui-mobile-onboarding-work-location-header"
        lead: qsTrId("ui-onboarding-country-description")
        step: 4

        MapContainer {
            id: regionMap

            FrameAnimation {
                running: view.debugPos && view.visible

                onTriggered: regionMap.FocusMap(view.debuggingMapPosition, view.mapZoom)
            }
        }
    }
}
