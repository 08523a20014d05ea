/*
 * Imports small models held in memory and checks either the nodes that come out or the reason for
 * a refusal. The glTF models come from the test support code, while the FBX and glTF 1.0 texts are
 * written out here. Accepted models are judged by names, vertices and bounds, refused ones mostly
 * by a piece of the exception's text, which ImportError returns. Buffers kept beside a model reach
 * the importer through a callback, so a test can see which paths it was asked for.
 */
#include "platform/graphics/ModelImporter.h"
#include "platform/graphics/Scene.h"
#include "platform/io/Files.h"
#include "support/Geometry.h"
#include "support/TestModels.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Helvard::Graphics {
namespace {

using namespace Testing;

TEST(ModelImporterTest, NegatesXAndKeepsNamesSlotsAndFrontFaces)
{
    Scene scene;
    const NodePtr model = ImportModel(TriangleModel());
    model->SetParent(&scene.Root());
    const NodePtr wall = model->Children().at(0);

    EXPECT_EQ(wall->Name(), "Wall");
    EXPECT_EQ(wall->Materials().at(0)->Name(), "M2");
    EXPECT_EQ(wall->Materials().at(1)->Name(), "M1");
    const Vertex& second = wall->SharedMesh()->Vertices().at(1);
    EXPECT_THAT(wall->WorldMatrix().map(second.position), IsAt(-1, 2, 2));
    EXPECT_THAT(wall->WorldMatrix().mapVector(second.normal), IsAt(-1, 0, 0));
    EXPECT_EQ(second.uv, QVector2D(1, 0));
    EXPECT_EQ(second.uv2, QVector2D(0.5F, 0.5F));

    wall->SetColliderOn(true);
    // Negating x alone would turn the triangles inside out. The ray that meets the normal head-on
    // must hit and the one from behind must miss, which shows that the winding was turned too.
    EXPECT_TRUE(scene.RayCast({{-5, 2.2F, 2.8F}, {1, 0, 0}}));
    EXPECT_FALSE(scene.RayCast({{5, 2.2F, 2.8F}, {-1, 0, 0}}));
}

TEST(ModelImporterTest, ReadsFbxInMetres)
{
    // FBX stores the last corner of a polygon as its bitwise complement, so 0,1,-3 is one triangle
    // of the vertices 0, 1 and 2.
    const NodePtr model = ImportModel(R"(; FBX 7.4.0 project file
FBXHeaderExtension: {
    FBXVersion: 7400
}
GlobalSettings: {
    Properties70: {
        P: "UnitScaleFactor", "double", "Number", "", 1
    }
}
Objects: {
    Geometry: 1, "Geometry::Wall", "Mesh" {
        Vertices: *9 {
            a: 0,0,0,100,0,0,0,200,0
        }
        PolygonVertexIndex: *3 {
            a: 0,1,-3
        }
        Layer: 0 {
        }
    }
    Model: 2, "Model::Wall", "Mesh" {
    }
}
Connections: {
    C: "OO",2,0
    C: "OO",1,2
}
)");
    // A unit scale factor of 1 means centimetres: 100 becomes 1 m and 200 becomes 2 m. Negating x
    // then moves the wall from 0..1 to -1..0.
    const Bounds bounds = model->Children().at(0)->WorldBounds();
    EXPECT_THAT(bounds.min, IsAt(-1, 0, 0));
    EXPECT_THAT(bounds.max, IsAt(0, 2, 0));
}

TEST(ModelImporterTest, RefusesDamagedModelsAndThoseThatNameOtherFiles)
{
    const QTemporaryDir folder;
    const QString secret = folder.filePath("secret.bin");
    // The file holds the buffer that the triangle needs, so an importer that opened it by its path
    // would succeed and fail this test.
    ASSERT_TRUE(Files::Write(secret, TriangleBuffer()));

    // The explicit length of 8 keeps the zero bytes of the header, which would otherwise end the
    // string early.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("glTF\2\0\0\0", 8), QByteArray("v 0 0 0"),
                                    TriangleModel().left(300), TriangleModel(secret.toUtf8())})
        EXPECT_THROW(ImportModel(bytes), std::runtime_error) << bytes.left(20).constData();
}

// Returns a fixed word when nothing is thrown, so a model that wrongly gets through fails the
// caller's match on the message. Exceptions that are not runtime errors pass on to the test
// framework.
std::string ImportError(const QByteArray& bytes, const CompanionReader& companions = {})
{
    try {
        ImportModel(bytes, companions);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "imported";
}

TEST(ModelImporterTest, ReadsBuffersBesideTheModelAndNoOthers)
{
    QStringList asked;
    const CompanionReader beside = [&](const QString& path) -> std::optional<QByteArray> {
        asked.append(path);
        // The importer decodes the address before it asks: the %20 below arrives here as a space.
        if (path == u"buffers/wall 1.bin")
            return TriangleBuffer();
        return std::nullopt;
    };
    const NodePtr model = ImportModel(TriangleModel("buffers/wall%201.bin"), beside);
    EXPECT_EQ(model->Children().at(0)->SharedMesh()->Vertices().size(), 6U);

    const QTemporaryDir folder;
    const QByteArray secret = folder.filePath("secret.bin").toUtf8();
    ASSERT_TRUE(Files::Write(QString::fromUtf8(secret), TriangleBuffer()));
    // The second address goes one folder down and two up, and the last one becomes ../wall.bin
    // once decoded, so looking at how the raw text starts would miss both.
    for (const QByteArray& uri : QByteArrayList{"../wall.bin", "buffers/../../wall.bin", secret, "file://" + secret,
                                                "http://127.0.0.1/wall.bin", "C:/wall.bin", "%2E%2E/wall.bin"}) {
        asked.clear();
        EXPECT_THAT(ImportError(TriangleModel(uri), beside), testing::HasSubstr("outside its package")) << uri.data();
        // The refusal has to come before the reader is asked, not after it has found nothing.
        EXPECT_THAT(asked, testing::IsEmpty());
    }
    // A path inside the package does reach the reader, whose empty answer gives a different error.
    EXPECT_THAT(ImportError(TriangleModel("missing.bin"), beside), testing::HasSubstr("does not hold"));
}

TEST(ModelImporterTest, RefusesGltfBeforeVersion2)
{
    // Its buffer is missing, as the reader for this version finds out after it has read the rest.
    const QByteArray version1 = R"({"asset": {"version": "1.0"}, "scene": "s", "scenes": {"s": {"nodes": ["n"]}},
        "nodes": {"n": {"meshes": ["m"]}}, "meshes": {"m": {"primitives": [{"attributes": {"POSITION": "a"}}]}},
        "accessors": {"a": {"bufferView": "v", "componentType": 5126, "count": 3, "type": "VEC3"}},
        "bufferViews": {"v": {"buffer": "b", "byteLength": 36}}, "buffers": {"b": {"uri": "b.bin", "byteLength": 36}}})";
    // Without an asset there is no version to read, and the model has to count as 1.0.
    const QByteArray unversioned = R"({"scene": "s", "scenes": {"s": {"nodes": []}}, "meshes": {}})";
    // The 20 bytes of the header of binary glTF 1.0, then its JSON.
    const QByteArray binary1 = "glTF" + QByteArray("\1\0\0\0", 4) + QByteArray(12, '\0') + version1;
    for (const QByteArray& bytes : {version1, unversioned, binary1})
        EXPECT_THAT(ImportError(bytes), testing::HasSubstr("glTF 1.0 is not supported")) << bytes.data();

    // The importer takes the first of two, so the version that counts is 1.0 either way.
    const QByteArray head = R"({"asset": {"version": "1.0"})";
    for (const char* twice : {R"({"asset": {"version": "1.0", "version": "2.0"})",
                              R"({"asset": {"version": "1.0"}, "asset": {"version": "2.0"})"}) {
        const QByteArray bytes = QByteArray(version1).replace(head, twice);
        EXPECT_THAT(ImportError(bytes), testing::HasSubstr("twice in one object")) << bytes.data();
    }
}

TEST(ModelImporterTest, RefusesAModelWithNothingToDraw)
{
    // Points, lines and a line strip of the triangle's corners.
    for (const QByteArray mode : {"0", "1", "3"}) {
        // Both primitives are changed, since one left as triangles would give the model something
        // to draw.
        const QByteArray model = TriangleModel()
                                     .replace(R"("material": 0})", R"("material": 0, "mode": )" + mode + "}")
                                     .replace(R"("material": 1})", R"("material": 1, "mode": )" + mode + "}");
        EXPECT_THAT(ImportError(model), testing::HasSubstr("nothing to draw")) << "mode " << mode.data();
    }
}

} // namespace
} // namespace Helvard::Graphics
