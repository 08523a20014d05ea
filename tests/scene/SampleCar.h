/*
 * Gives scene tests a running studio over the sample catalogue, and keeps the product and design
 * that were opened last. A test calls Open first, since the lookup of a choice reads `design`; it
 * may then change the design or product in place before it builds. What the scene shows is read
 * back through the scene manager, which is one shared instance.
 */
#pragma once

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "scene/SceneManager.h"
#include "scene/visualization/VisualizationObject.h"
#include "studio/CarStudio.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {

namespace Type = DataConstants::ComponentType;

/// A studio with the sample catalogue's content.
class SampleCar : public testing::Test {
protected:
    using Object = Visualization::VisualizationObject;

    /// Loads the product when it is first asked for.
    Data::Design& Open(const char* designId, const char* productId = "altavo-500")
    {
        const QString id = QString::fromLatin1(productId);
        if (!Data::DataStore::Instance().FindProduct(id))
            Studio::CarStudio::LoadCatalogue(SampleFolder(), id);
        design = Studio::CarStudio::Open(id, QString::fromLatin1(designId));
        product = Data::DataStore::Instance().SelectedProduct();
        return *design;
    }

    /// The design's first choice of the type; throws without one.
    Data::ComponentVisualization& Choice(const QString& type) const
    {
        return Require(design->TryGetComponentOfType(type), qPrintable(type));
    }

    static SceneManager& Scene() { return SceneManager::Instance(); }

    static std::vector<Object*> Shown(const std::function<bool(const AssetDefinitions::MeshDefinition&)>& wanted)
    {
        std::vector<Object*> objects = Scene().CurrentVisuals();
        // Dereferences the mesh definition of each object on show, so none may be without one.
        std::erase_if(objects, [&](const Object* object) { return !wanted(*object->MeshDefinition()); });
        return objects;
    }

    // Declared before the studio, so it is there while the studio starts and is destroyed after
    // it.
    LogCapture log;
    Studio::CarStudio studio{SampleFolder() + u"/content"_s};
    Data::ProductPtr product;
    Data::DesignPtr design;
};

} // namespace Helvard::Testing
