/*
 * Checks the geometry under the scene with numbers worked out by hand: how a node's pose combines
 * with its parent's, which collider a ray through the picture meets, and how a plane cuts a mesh
 * in two. Volume serves the slicing of the box, where one figure shows both that a hull is closed
 * and that its triangles face outward.
 */
#include "platform/graphics/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshSlicer.h"
#include "support/Geometry.h"

#include <gtest/gtest.h>

namespace Helvard::Graphics {
namespace {

using Testing::IsAt;

/// By the divergence theorem: right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh)
{
    // For a closed surface the choice of apex cancels out. This one is off the planes of the box's
    // faces and of the cuts, so a missing face cannot go unnoticed by adding zero.
    const QVector3D apex(7, -3, 5);
    float volume = 0;
    for (const Triangles& triangles : mesh.SlotTriangles()) {
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.Vertices()[triangles[i + n]].position - apex; };
            // This is the signed volume of the tetrahedron between apex and triangle; taking
            // corner 2 before corner 1 makes it positive for the winding used here.
            volume += QVector3D::dotProduct(corner(0), QVector3D::crossProduct(corner(2), corner(1))) / 6;
        }
    }
    return volume;
}

TEST(NodeTest, KeepsTheChosenPoseWhenItsParentChanges)
{
    const NodePtr parent = Node::Create();
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalRotation(QQuaternion::fromEulerAngles(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    const NodePtr child = Node::Create();
    child->SetLocalPosition({0, 0, 1});

    child->SetParent(parent.get(), Node::Keep::LocalPose);
    // The parent's turn takes +z to +x and its scale doubles the step, so the child lands at 1 + 2
    // * 1 = 3.
    EXPECT_THAT(child->WorldPosition(), IsAt(3, 0, 0));
    // A node cannot become the child of its own descendant, which would close a loop.
    EXPECT_THROW(parent->SetParent(child.get()), std::invalid_argument);

    child->SetParent(nullptr, Node::Keep::WorldPose);
    EXPECT_THAT(child->LocalPosition(), IsAt(3, 0, 0));
    EXPECT_THAT(child->Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(child->LocalScale(), IsAt(2, 2, 2));
    EXPECT_TRUE(parent->Children().empty());
}

TEST(SceneTest, ARayThroughThePictureHitsTheNearestColliderUnderThatPoint)
{
    Scene scene;
    const auto addWall = [&](float z) {
        NodePtr wall = Node::Create({}, &scene.Root());
        wall->SetMesh(Mesh::UnitPlane());
        wall->SetLocalPosition({0, 0, z});
        wall->SetLocalScale({-4, 4, 1});
        wall->SetColliderOn(true);
        return wall;
    };
    const NodePtr far = addWall(3);
    const NodePtr near = addWall(2);
    Camera camera;
    camera.shift = {0, -0.2};
    camera.node->SetLocalScale({5, 5, 5});
    // The point is on the far wall. Projecting it and casting a ray back through that pixel must
    // return to it, whatever the camera's shift and scale.
    const QVector3D point(0.4F, -0.3F, 3);
    const Ray ray = camera.RayThrough(camera.Project(point, {390, 844}), {390, 844});

    EXPECT_EQ(scene.RayCast(ray).value().node, near);
    near->SetColliderOn(false);
    EXPECT_THAT(scene.RayCast(ray).value().point, IsAt(0.4, -0.3, 3));
    far->SetActive(false);
    EXPECT_FALSE(scene.RayCast(ray));
}

TEST(MeshSlicerTest, GivesTwoClosedHulls)
{
    const MeshPtr box = Mesh::Box({{0, 0, 0}, {2, 1, 1}});
    // The lower hull is the side where the dot product with the normal is below the distance.
    // Turning both signs keeps the cut at x = 0.5 but swaps the sides, 0.5 for 1.5.
    const std::vector<std::pair<Plane, float>> lowerVolumes{
        {{{1, 0, 0}, 0.5F}, 0.5F},
        {{{-1, 0, 0}, -0.5F}, 1.5F},
        {{QVector3D(0, 1, -1).normalized(), 0}, 1}, // Through vertices and along edges.
        {{QVector3D(1, 1, 1).normalized(), 2 / std::sqrt(3.0F)}, 1},
    };
    for (const auto& [plane, volume] : lowerVolumes) {
        const Hulls hulls = Slice(*box, plane).value();
        EXPECT_NEAR(Volume(*hulls.lower), volume, 1e-3);
        EXPECT_NEAR(Volume(*hulls.upper), 2 - volume, 1e-3);
    }
    // A plane that only touches a face, or misses the box, gives no hulls.
    EXPECT_FALSE(Slice(*box, {{1, 0, 0}, 2}));
    EXPECT_FALSE(Slice(*box, {{1, 0, 0}, -1}));
}

TEST(MeshSlicerTest, KeepsSlotsAndBothTextureSets)
{
    // Both texture sets follow from the position, so vertices made by the cut can be checked
    // without knowing where they lie.
    const auto at = [](float x, float y) { return Vertex{{x, y, 0}, {0, 0, -1}, {x, y}, {x / 4, y / 4}}; };
    const Mesh sheet({at(0, 0), at(2, 0), at(0, 2), at(3, 0), at(4, 0), at(3, 1)}, {{0, 1, 2}, {3, 4, 5}});

    const Hulls hulls = Slice(sheet, {{1, 0, 0}, 0.5F}).value();
    // The second triangle starts at x = 3, beyond the cut. Its slot stays in the lower hull,
    // empty, so slot numbers keep their meaning.
    EXPECT_TRUE(hulls.lower->SlotTriangles().at(1).empty());
    EXPECT_EQ(hulls.upper->SlotTriangles().at(1).size(), 3U);
    EXPECT_FLOAT_EQ(hulls.lower->LocalBounds().max.x(), 0.5F);
    for (const Vertex& vertex : hulls.upper->Vertices()) {
        EXPECT_EQ(vertex.uv, vertex.position.toVector2D());
        EXPECT_EQ(vertex.uv2, vertex.position.toVector2D() / 4);
    }
}

} // namespace
} // namespace Helvard::Graphics
