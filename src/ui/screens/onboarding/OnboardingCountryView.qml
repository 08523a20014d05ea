import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingCountryViewBase {
    id: view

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

            mapWidth: width * 1.7
        }
    }
}
