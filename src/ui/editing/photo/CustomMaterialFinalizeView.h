#pragma once

#include "platform/graphics/Material.h"
#include "ui/editing/photo/PhotoStepView.h"

#include <QImage>
#include <QVector2D>

#include <vector>

namespace Helvard::UI {

/// Adjusts the photo's colours and how it is laid, with the car as the preview.
class CustomMaterialFinalizeView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialFinalizeViewBase)
    /// Seconds from the last change until the car's reflections follow it.
    Q_PROPERTY(double reflectionUpdateTime MEMBER m_reflectionUpdateTime)

public:
    using PhotoStepView::Enable;
    using PhotoStepView::PhotoStepView;

    /// Starts over from the cropped photo, with every slider at the value that QML gave it.
    void Enable(Data::IDataContext& dataContext) override;
    void Disable() override;
    void BackButtonPressed() override { GoTo(StateType::CustomMaterialMetadataState); }

    Q_INVOKABLE void BrightnessChanged(float value);
    Q_INVOKABLE void ContrastChanged(float value);
    Q_INVOKABLE void OffsetXChanged(float value);
    Q_INVOKABLE void OffsetYChanged(float value);
    Q_INVOKABLE void RepeatChanged(float value);
    /// Bakes the colours into the finish's photo, and stores the offset and the repeat in its texture record.
    Q_INVOKABLE void NextPressed();

protected:
    void OnCreate() override;

private:
    struct SliderDefault {
        QQuickItem* slider;
        QVariant value;
    };

    Routine StartPreview();
    void Preview();
    Routine UpdateReflectionsAtRest();
    QImage ApplyValuesToTexture() const;
    void AssignValuesToData() const;

    double m_reflectionUpdateTime = 0.5;
    std::vector<SliderDefault> m_defaultValues;
    std::vector<Graphics::MaterialPtr> m_targetMaterials;
    RoutineHandle m_previewStart;
    RoutineHandle m_reflectionUpdate;
    float m_currentBrightness = 1;
    float m_currentContrast = 1;
    QVector2D m_currentOffset;
    QVector2D m_currentRepeat{1, 1};
};

} // namespace Helvard::UI
