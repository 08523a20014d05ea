#pragma once

#include "ui/editing/photo/PhotoStepView.h"
#include "ui/toolkit/toggles/PlainToggle.h"

#include <QImage>
#include <QQmlComponent>

namespace Helvard::UI {

/// Asks what material the photo shows, and then puts it on the car as a `FinishDraft`.
class CustomMaterialMetadataView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialMetadataViewBase)
    /// Objects with the `id` of a material type and, as `name`, the translation key of its label.
    Q_PROPERTY(QVariantList availableMetadata MEMBER m_availableMetadata)
    Q_PROPERTY(QQuickItem* dataButtonContainer MEMBER m_dataButtonContainer)
    Q_PROPERTY(QQmlComponent* metadataButtonTemplate MEMBER m_metadataButtonTemplate)
    Q_PROPERTY(QImage materialImage MEMBER m_materialImage NOTIFY materialImageChanged)
    /// The id of the chosen type; empty until there is one.
    Q_PROPERTY(QString selectedMetadata MEMBER m_selectedMetadata NOTIFY selectedMetadataChanged)

public:
    using PhotoStepView::Enable;
    using PhotoStepView::PhotoStepView;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override { GoTo(StateType::CustomMaterialCroppingState); }

    Q_INVOKABLE void NextPressed();

signals:
    void materialImageChanged();
    void selectedMetadataChanged();

protected:
    void OnCreate() override { PopulateMetadata(); }

private:
    void PopulateMetadata();
    void SetMetadata(const QString& typeId);

    QVariantList m_availableMetadata;
    QQuickItem* m_dataButtonContainer = nullptr;
    QQmlComponent* m_metadataButtonTemplate = nullptr;
    PlainToggleGroup m_toggleGroup;
    QImage m_materialImage;
    QString m_selectedMetadata;
};

} // namespace Helvard::UI
