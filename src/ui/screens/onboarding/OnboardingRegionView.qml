import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingRegionViewBase {
    id: view

    contentRoot: page.column
    topBar: page.topBar

    buttonTemplate: RegionButton {}

    OnboardingListPage {
        id: page

        screen: view
        settingsKey: "ui-mobile-settings-location-header"
        stepKey: "ui-mobile-onboarding-work-location-header"
        lead: qsTrId("ui-onboarding-location-description")
        step: 3

        MapContainer {}
    }
}
