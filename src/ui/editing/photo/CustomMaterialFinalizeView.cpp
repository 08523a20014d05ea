/*
 * Previews colour and layout changes on the car's materials, then writes them to the finish.
 * Enable resets the sliders and starts a routine that waits for the car, collects the materials
 * wearing the photo and gives them the unadjusted crop. Slider handlers store a value and call
 * Preview, which sets shader properties without touching the image. NextPressed saves an adjusted
 * image, updates the texture record and refreshes the scene before the naming step.
 */
#include "ui/editing/photo/CustomMaterialFinalizeView.h"

#include "app/persistence/CustomFinishFiles.h"
#include "app/services/ToastController.h"
#include "data/materials/Texture.h"
#include "data/store/IDataContext.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "scene/assets/AssetManager.h"
#include "scene/camera/CameraController.h"
#include "scene/visualization/VisualizationObject.h"
#include "ui/editing/photo/PhotoEdits.h"

namespace Helvard::UI {

namespace Property = Graphics::Property;

namespace {

/// Those of whole components and of single panels alike.
std::vector<Graphics::MaterialPtr> MaterialsThatShow(const Data::Texture& record)
{
    const Graphics::TexturePtr photo = Assets::AssetManager::Instance().LoadCustomTexture(record.file.value().url);
    std::vector<Graphics::MaterialPtr> materials;
    for (Visualization::VisualizationObject* object : SceneManager::Instance().CurrentVisuals()) {
        const auto& worn = object->SceneNode().Materials();
        // An object counts if its first material carries the photo as its base map; objects with
        // no material, or an empty first one, are passed over.
        if (!worn.empty() && worn.front() && worn.front()->FindTexture(Property::BaseMap) == photo)
            materials.push_back(object->MainMaterial());
    }
    return materials;
}

} // namespace

// Remembers the sliders' values before the user can move them, so that Enable can restore them on
// every visit. The class is matched by name, which also takes in types derived from it.
void CustomMaterialFinalizeView::OnCreate()
{
    for (QQuickItem* item : ItemTree(*this)) {
        if (item->inherits("QQuickSlider"))
            m_defaultValues.push_back({item, item->property("value")});
    }
}

void CustomMaterialFinalizeView::Enable(Data::IDataContext& dataContext)
{
    PhotoStepView::Enable(dataContext);
    for (const auto& [slider, value] : m_defaultValues)
        slider->setProperty("value", value);
    // Until this routine fills m_targetMaterials, a slider change is only stored, and Preview
    // returns early. The handle is kept so that Disable can stop the wait.
    m_previewStart = StartRoutine(StartPreview());
    Controllers::CameraController::Instance().PlayVerticalOpenAnimation();
}

void CustomMaterialFinalizeView::Disable()
{
    // A preview that waits for the car to be rebuilt must not dress it after the user has left.
    m_previewStart.Stop();
    PhotoStepView::Disable();
    // Releases the materials, and turns any later Preview into a no-op.
    m_targetMaterials.clear();
}

Routine CustomMaterialFinalizeView::StartPreview()
{
    // The materials come from the current visuals, so they are collected only once the scene has
    // finished updating them.
    co_await Until([] { return !SceneManager::Instance().UpdatingVisualization(); });
    m_targetMaterials = MaterialsThatShow(Require(DataContext().CachedCustomTexture(), "texture record"));
    Log::Info(u"SceneManager returned %1 materials for preview"_s.arg(m_targetMaterials.size()));

    // After a step back from the naming, the car wears a photo that has been adjusted once already.
    const Graphics::TexturePtr unadjusted = Graphics::Texture::FromImage(DataContext().CroppedCameraTexture());
    for (const Graphics::MaterialPtr& material : m_targetMaterials)
        material->SetTexture(Property::BaseMap, unadjusted);
    // Applies the values stored while there were no materials yet.
    Preview();
}

void CustomMaterialFinalizeView::BrightnessChanged(float value)
{
    m_currentBrightness = value;
    Preview();
}

void CustomMaterialFinalizeView::ContrastChanged(float value)
{
    m_currentContrast = value;
    Preview();
}

void CustomMaterialFinalizeView::OffsetXChanged(float value)
{
    m_currentOffset.setX(value);
    Preview();
}

void CustomMaterialFinalizeView::OffsetYChanged(float value)
{
    m_currentOffset.setY(value);
    Preview();
}

void CustomMaterialFinalizeView::RepeatChanged(float value)
{
    // One slider drives both axes, so the photo keeps its proportions.
    m_currentRepeat = {value, value};
    Preview();
}

void CustomMaterialFinalizeView::Preview()
{
    if (m_targetMaterials.empty())
        return;
    for (const Graphics::MaterialPtr& material : m_targetMaterials) {
        material->SetVector(Property::BaseColor, QVector4D(1, 1, 1, 1) * m_currentBrightness);
        material->SetFloat(Property::BaseContrast, m_currentContrast);
        material->SetVector(Property::BaseMapOffset, QVector4D(m_currentOffset));
        material->SetVector(Property::BaseMapTiling, QVector4D(m_currentRepeat));
    }
    // Each change restarts the wait, so a drag costs one reflection update. With the default 0.5
    // s, changes at 0 and 0.3 s lead to a single update at 0.8 s.
    m_reflectionUpdate.Stop();
    m_reflectionUpdate = StartRoutine(UpdateReflectionsAtRest());
}

Routine CustomMaterialFinalizeView::UpdateReflectionsAtRest()
{
    co_await Seconds{m_reflectionUpdateTime};
    SceneManager::Instance().UpdateReflections();
}

void CustomMaterialFinalizeView::NextPressed()
{
    const Data::Texture& record = Require(DataContext().CachedCustomTexture(), "texture record");
    // On failure the user stays on this step with the record and the scene unchanged, and can try
    // again.
    if (!Controllers::CustomFinishFiles::SaveCustomTexture(ApplyValuesToTexture(), record)) {
        Controllers::ToastController::Instance().ShowToast(MessageId::GenericError);
        return;
    }

    // The record needs its new repeat and offset before the texture is reloaded and the scene
    // updated. Brightness and contrast are not stored there, as they are already in the saved
    // image.
    AssignValuesToData();
    DataContext().ReloadCustomTexture(record);
    SceneManager::Instance().UpdateState(false);
    GoTo(StateType::CustomMaterialNamingState);
}

QImage CustomMaterialFinalizeView::ApplyValuesToTexture() const
{
    Log::Info(u"Writing adjusted values to image data"_s);
    // Starts from the crop and not from the saved file, so a second pass after a step back does
    // not adjust the colours twice.
    return PhotoEdits::Adjust(DataContext().CroppedCameraTexture(), m_currentBrightness, m_currentContrast);
}

void CustomMaterialFinalizeView::AssignValuesToData() const
{
    Data::Texture& record = Require(DataContext().CachedCustomTexture(), "texture record");
    record.SetRepeatVec2(m_currentRepeat);
    record.SetOffsetVec2(m_currentOffset);
}

} // namespace Helvard::UI
