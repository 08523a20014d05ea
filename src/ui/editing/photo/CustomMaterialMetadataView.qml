import QtQuick
import Helvard.Toolkit
import Helvard.Editing

CustomMaterialMetadataViewBase {
    id: view

    availableMetadata: [
        {id: "CUSTOM-LAMINATES", name: "material-LAMINATES"},
        {id: "CUSTOM-STEEL", name: "material-STEEL"},
        {id: "CUSTOM-GLASS", name: "material-GLASS"},
        {id: "CUSTOM-STONE", name: "material-STONE"},
        {id: "CUSTOM", name: "ui-photo-type-other"}
    ]
    dataButtonContainer: list.column
    objectName: "photoType"
    topBar: page.topBar

    metadataButtonTemplate: MetaDataButton {}

    AppPage {
        id: page

        title: qsTrId("ui-photo-type-title")

        footer: PrimaryButton {
            interactable: view.selectedMetadata !== ""
            objectName: "nextButton"
            text: qsTrId("ui-mobile-general-next")

            onClicked: view.NextPressed()
        }

        onBack: view.BackButtonPressed()

        VerticalList {
            id: list

            anchors.fill: parent

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                height: width
                image: view.materialImage
                radius: Theme.radius
                width: Theme.isTablet(view.width) ? 400 : 240
            }
            BodyText {
                bottomPadding: Theme.halfGap
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("ui-photo-type-question")
                topPadding: Theme.gap
                width: parent.width
            }
        }
    }
}
