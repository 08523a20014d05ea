#pragma once

#include "data/definitions/MeshDefinition.h"
#include "data/design/ComponentVisualization.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentStore.h"
#include "scene/assets/AssetManager.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace Helvard::Testing {

/// An asset manager over content files that the test writes.
class AssetsFixture : public testing::Test, public TestPlatform {
protected:
    void AddContent(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(Files::Write(temporary.filePath(u"built-in/"_s + path), bytes));
    }

    /// Has `backend` serve the content files as the content host, and then trickle its packages, so that the files are
    /// listed but still to come until the test clears the faults.
    void AddContentStillToCome(TestBackend& backend, const std::vector<std::pair<QString, QByteArray>>& files)
    {
        backend.PutContent(files);
        content.UpdateCatalogue(backend.Url(u"/mobileApp/Android"_s));
        ASSERT_TRUE(time.StepUntil([&] { return !content.IsUpdatingCatalogue(); }));
        backend.Inject(u".zip"_s, Fault::Trickle());
    }

    static QByteArray Png(const QColor& color)
    {
        QBuffer buffer;
        Graphics::Texture::Solid(color)->Image().save(&buffer, "PNG");
        return buffer.data();
    }

    static AssetDefinitions::MeshDefinitionPtr Definition(const QString& meshName,
                                                          const QString& component = u"WALLC"_s)
    {
        return std::make_shared<AssetDefinitions::MeshDefinition>(
            std::make_shared<Data::ComponentVisualization>(component, u"TYP_CAR_WALL_C"_s, u"F"_s),
            std::make_shared<Data::Mesh>(meshName, component, meshName), nullptr,
            std::vector<AssetDefinitions::MaterialDefinitionPtr>());
    }

    Packages::ContentStore content{temporary.filePath(u"cache"_s), temporary.filePath(u"built-in"_s)};
    Assets::AssetManager assets;
};

} // namespace Helvard::Testing
