/*
 * Draws small scenes and judges them by the colour of a few pixels. The fixture gives each test a
 * fresh renderer, scene and camera, with helpers that add surfaces and find the pixel where a
 * world point is seen; Hue then reduces the colour to a coarse name, so that shading matters
 * little. Tests of single pictures go through RenderToImage, mostly by way of ColorAt. Tests of
 * work that is spread over frames call Render and EndFrame in turn, because new pictures and
 * programs are rationed by the frame.
 */
#include "platform/graphics/Renderer.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/render/GpuDevice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Helvard::Graphics {
namespace {

constexpr QSize Picture(96, 96);

/// The name of the channel that clearly dominates a pixel.
std::string Hue(const QColor& color)
{
    // This comes first because the colour of a pixel that is mostly transparent says nothing about
    // what was drawn.
    if (color.alpha() < 128)
        return "nothing";
    // The margin keeps shaded or slightly tinted whites grey: 200, 170, 170 is grey because 200 is
    // not above 210, while 200, 150, 150 is red.
    const auto leads = [](int channel, int a, int b) { return channel > std::max(a, b) + 40; };
    if (leads(color.red(), color.green(), color.blue()))
        return "red";
    if (leads(color.green(), color.red(), color.blue()))
        return "green";
    return leads(color.blue(), color.red(), color.green()) ? "blue" : "grey";
}

/// A picture whose upper left quarter is red, the upper right green and the lower half blue.
TexturePtr Quarters()
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, y >= 8 ? Qt::blue : x < 8 ? Qt::red : Qt::green);
    }
    return Texture::FromImage(image);
}

/// A picture of one colour, too big for two of them to reach video memory in one frame.
TexturePtr Large(const QColor& color)
{
    // At four bytes a pixel this is 4 MiB before mipmaps. The tests that count maps frame by frame
    // rely on that size, so a smaller picture could let two through at once.
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(color);
    return Texture::FromImage(image);
}

/// The camera stands at the front of the default car box and looks at its back wall.
class RendererTest : public testing::Test {
protected:
    RendererTest()
    {
        camera.node->SetLocalPosition({0, 1.2F, -0.9F});
        // At 90 degrees the view reaches as far to each side as it is deep. A wall at z = 1 is 1.9
        // away, so its half width of 1 covers 48 / 1.9, about 25 pixels, on either side of the
        // middle.
        camera.fieldOfView = 90;
    }

    NodePtr Add(MeshPtr mesh, QVector3D position, const QColor& color, Shader shader = Shader::Main)
    {
        NodePtr node = Node::Create({}, &scene.Root());
        node->SetMesh(std::move(mesh));
        node->SetLocalPosition(position);
        // Each node gets a material of its own, so a change made through Look leaves the other
        // surfaces alone.
        node->SetMaterials({std::make_shared<Material>(shader)});
        Look(node).SetColor(Property::BaseColor, color);
        return node;
    }

    NodePtr AddWall(const QColor& color, Shader shader = Shader::Main, float z = 1)
    {
        NodePtr wall = Add(Mesh::UnitPlane(), {0, 1.2F, z}, color, shader);
        wall->SetLocalScale({2, 2, 1});
        return wall;
    }

    NodePtr AddCube(QVector3D position, const QColor& color)
    {
        return Add(Mesh::Box(Bounds::FromCenterAndSize({}, {0.5F, 0.5F, 0.5F})), position, color);
    }

    // Needs a node with at least one material, as Add makes them. The reference is good for as
    // long as something, usually the node, holds that material.
    static Material& Look(const NodePtr& node) { return *node->Materials().front(); }

    /// Three white panels on the back wall, with a large red, green and blue map; where each is seen.
    std::vector<QPoint> AddMappedPanels()
    {
        std::vector<QPoint> middles;
        for (int index = 0; const QColor color : {Qt::red, Qt::green, Qt::blue}) {
            // The index runs from 0 to 2, which puts the middles at x = -0.6, 0 and 0.6; panels
            // 0.5 wide leave gaps of 0.1 between them.
            const QVector3D middle(0.6F * static_cast<float>(index++ - 1), 1.2F, 1);
            const NodePtr panel = AddWall(Qt::white);
            panel->SetLocalPosition(middle);
            panel->SetLocalScale({0.5F, 1, 1});
            Look(panel).SetTexture(Property::BaseMap, Large(color));
            middles.push_back(camera.Project(middle, Picture).toPoint());
        }
        return middles;
    }

    // A panel whose map has not arrived is plain white, which Hue calls grey. An empty pixel would
    // be counted as mapped, so the points have to lie on panels that are drawn.
    static int MappedIn(const QImage& image, const std::vector<QPoint>& points)
    {
        return static_cast<int>(
            std::ranges::count_if(points, [&](QPoint point) { return Hue(image.pixelColor(point)) != "grey"; }));
    }

    // Draws the whole picture anew, so it sees changes made since the last call. Only the
    // direction from the camera to the point matters: the point may lie behind a surface, as the
    // mirror tests use it.
    QColor ColorAt(QVector3D point)
    {
        return renderer.RenderToImage(scene, camera, Picture).pixelColor(camera.Project(point, Picture).toPoint());
    }

    // Members are destroyed in reverse order, so the renderer outlives the scene and the camera.
    Renderer renderer;
    Scene scene;
    Camera camera;
};

TEST_F(RendererTest, ShowsALeftHandedWorldWithUprightTextures)
{
    Look(AddWall(Qt::white)).SetTexture(Property::BaseMap, Quarters());

    const QImage image = renderer.RenderToImage(scene, camera, Picture);
    EXPECT_EQ(Hue(image.pixelColor(36, 36)), "red");
    EXPECT_EQ(Hue(image.pixelColor(60, 36)), "green");
    EXPECT_EQ(Hue(image.pixelColor(48, 60)), "blue");
    EXPECT_EQ(Hue(image.pixelColor(4, 4)), "nothing");
    // Ties the picture to the world's axes: looking along +z, the point with the larger x and y
    // must be seen at the upper right.
    EXPECT_EQ(Hue(ColorAt({0.5F, 1.7F, 1})), "green");
}

TEST_F(RendererTest, DrawsOnlyActiveFrontFacesOfItsLayersWhateverTheSignOfTheScale)
{
    const QVector3D middle(0, 1.2F, 1);
    const NodePtr wall = AddWall(Qt::red);
    // A negative scale reverses the winding of the triangles, which would be culled as back faces
    // if the renderer did not allow for it.
    wall->SetLocalScale({-2, 2, 1});
    EXPECT_EQ(Hue(ColorAt(middle)), "red");

    wall->SetLayer(HiddenLayer);
    EXPECT_EQ(Hue(ColorAt(middle)), "nothing");
    wall->SetLayer(DefaultLayer);
    // The wall itself stays active here; switching off its parent has to be enough to hide it.
    scene.Root().SetActive(false);
    EXPECT_EQ(Hue(ColorAt(middle)), "nothing");
    scene.Root().SetActive(true);
    wall->SetLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    EXPECT_EQ(Hue(ColorAt(middle)), "nothing");
}

TEST_F(RendererTest, ANeutralLightMapKeepsAFinishTrueToItsColour)
{
    const QColor oak(176, 132, 88);
    Material& finish = Look(AddWall(oak));
    // Read as sRGB, 188 of 255 is about one half in linear light, the level at which the finish
    // has to keep its own colour.
    finish.SetTexture(Property::LightMap, Texture::Solid(QColor(188, 188, 188)));

    const QColor shown = ColorAt({0, 1.2F, 1});
    EXPECT_NEAR(shown.red(), oak.red(), 8);
    EXPECT_NEAR(shown.green(), oak.green(), 8);
    EXPECT_NEAR(shown.blue(), oak.blue(), 8);

    finish.SetTexture(Property::AoMap, Texture::Solid(QColor(64, 64, 64)));
    EXPECT_LT(ColorAt({0, 1.2F, 1}).red(), 110);
}

TEST_F(RendererTest, OffsetRotationTriplanarMappingAndContrastChangeTheAlbedo)
{
    // On this 2 x 2 wall the point has u = (-0.25 + 1) / 2 = 0.375 and v = (1.8 - 0.2) / 2 = 0.8,
    // the red quarter. An offset of 0.5 moves u to 0.875, which is green.
    const QVector3D upperLeft(-0.25F, 1.8F, 1);
    Material& finish = Look(AddWall(Qt::white));
    finish.SetTexture(Property::BaseMap, Quarters());

    finish.SetVector(Property::BaseMapOffset, {0.5F, 0, 0, 0});
    EXPECT_EQ(Hue(ColorAt(upperLeft)), "green");
    finish.SetVector(Property::BaseMapOffset, {});
    finish.SetFloat(Property::Rotation, 180);
    EXPECT_EQ(Hue(ColorAt(upperLeft)), "blue");
    finish.SetFloat(Property::Rotation, 0);
    // Offset and rotation are back at zero, so by its texture coordinates the point would be red;
    // green shows that another mapping is in use.
    finish.SetKeyword(Keyword::TriplanarAlbedo, true);
    EXPECT_EQ(Hue(ColorAt(upperLeft)), "green");
    finish.SetFloat(Property::BaseContrast, 0);
    EXPECT_EQ(Hue(ColorAt(upperLeft)), "grey");
}

TEST_F(RendererTest, MirrorsAndPolishedWallsShowHiddenThingsBeforeThemAndNothingBehindThem)
{
    AddCube({0.8F, 1.2F, -0.5F}, Qt::red)->SetLayer(HiddenLayer);
    AddCube({-0.5F, 1.2F, 1.5F}, Qt::green);
    AddCube({0, 0.7F, 0.5F}, Qt::blue);
    const NodePtr mirror = AddWall(Qt::white, Shader::Mirror);
    const NodePtr steel = Add(Mesh::Box({{-1, -1, 0}, {1, 1, 0.02F}}), {0, 1.2F, 1}, Qt::white);
    Look(steel).SetFloat(Property::Metallic, 1);
    Look(steel).SetFloat(Property::Roughness, 0.04F);

    for (const NodePtr& shown : {mirror, steel}) {
        // The two surfaces share the plane z = 1, so they are shown one at a time.
        mirror->SetActive(shown == mirror);
        steel->SetActive(shown == steel);
        // The red cube's face towards the mirror is at z = -0.25, so its image appears at 2 * 1 +
        // 0.25 = 2.25. The camera does not draw the hidden layer directly, so red here can only be
        // a reflection.
        EXPECT_EQ(Hue(ColorAt({0.8F, 1.2F, 2.25F})), "red");
        // This point is on the front of the green cube behind the surface, which must cover it.
        EXPECT_EQ(Hue(ColorAt({-0.5F, 1.3F, 1.25F})), "grey");
        EXPECT_EQ(Hue(ColorAt({0, 0.7F, 0.25F})), "blue");
    }
}

TEST_F(RendererTest, SatinMetalReflectsTheProbeWhereThingsStand)
{
    Material& steel = Look(AddWall(Qt::white));
    steel.SetFloat(Property::Metallic, 1);
    steel.SetFloat(Property::Roughness, 0.1F);
    EXPECT_GT(ColorAt({0, 1.2F, 1}).lightness(), 120) << "not black before the probe has been drawn";

    const NodePtr front = AddWall(Qt::white, Shader::Main, -1);
    front->SetLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    front->SetLayer(HiddenLayer);
    Look(front).SetTexture(Property::BaseMap, Quarters());
    // The probe is a picture of the scene at this moment, so the front wall and its texture have
    // to be in place before it is drawn.
    scene.Globals().SetTexture(Global::Reflection, renderer.RenderCube(scene, {0, 1.2F, 0}, 64));

    // The front wall at z = -1 is mirrored to 2 * 1 + 1 = 3. Turned by 180 degrees, it has its red
    // quarter at positive x, so the colours swap sides compared with a wall seen directly.
    EXPECT_EQ(Hue(ColorAt({0.5F, 1.7F, 3})), "red");
    EXPECT_EQ(Hue(ColorAt({-0.5F, 1.7F, 3})), "green");
    EXPECT_EQ(Hue(ColorAt({0, 0.7F, 3})), "blue");

    const QVector3D besideTheEdge(0.2F, 1.7F, 3);
    steel.SetFloat(Property::Roughness, 0.2F);
    steel.SetKeyword(Keyword::Anisotropy, true);
    // Taken with the material's keyword on and the global one still off, so the difference below
    // comes from the global switch alone.
    const int sharp = ColorAt(besideTheEdge).green();
    scene.Globals().SetKeyword(Keyword::GlobalAnisotropy, true);
    EXPECT_GT(ColorAt(besideTheEdge).green(), sharp + 10) << "brushing smears the green half sideways";
}

TEST_F(RendererTest, RoughMetalWithoutALightMapTakesOnTheColourOfTheRoomAroundIt)
{
    Material& brass = Look(AddWall(QColor(238, 203, 134)));
    brass.SetFloat(Property::Metallic, 1);
    brass.SetFloat(Property::Roughness, 0.4F);
    const NodePtr front = AddWall(QColor(200, 120, 40), Shader::Main, -1);
    front->SetLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    front->SetLayer(HiddenLayer);
    scene.Globals().SetTexture(Global::Reflection, renderer.RenderCube(scene, {0, 1.2F, 0}, 64));

    // The walls of a car have the light of the room in their light maps; a fitting has to find it in the probe.
    const auto warmth = [](const QColor& color) { return color.redF() / std::max(color.blueF(), 0.01F); };
    const float fitting = warmth(ColorAt({0, 1.2F, 1}));
    brass.SetTexture(Property::LightMap, Texture::Solid(QColor(188, 188, 188)));
    const float mapped = warmth(ColorAt({0, 1.2F, 1}));
    // Brass has more red than blue by itself, so the tint of the room shows only in comparison
    // with the same metal under a light map.
    EXPECT_GT(fitting, mapped * 1.15F);
}

TEST_F(RendererTest, PicturesReachVideoMemoryAFewAFrameAndSurfacesDrawWithoutTheirMapsUntilThen)
{
    const std::vector<QPoint> panels = AddMappedPanels();
    const TexturePtr target = Texture::RenderTarget(Picture);
    // One large map gets in each frame, so the count climbs from 1 to 3 and nothing is waiting
    // after the third.
    for (const int mapped : {1, 2, 3}) {
        renderer.Render(scene, camera, target);
        EXPECT_EQ(MappedIn(renderer.ReadBack(target), panels), mapped);
        renderer.EndFrame();
        EXPECT_EQ(renderer.MapsWaiting(), mapped < 3) << mapped;
    }
    renderer.Render(scene, camera, target);
    renderer.EndFrame();
    EXPECT_FALSE(renderer.MapsWaiting());
}

TEST_F(RendererTest, AKeptPictureHasAllItsMapsAndAProbeFaceWaitsForThem)
{
    EXPECT_EQ(MappedIn(renderer.RenderToImage(scene, camera, Picture), AddMappedPanels()), 3);
    renderer.EndFrame();

    AddMappedPanels();
    const TexturePtr cube = Texture::Cube(64);
    // The call returns false while maps are still waiting, here for two frames, and true once the
    // face has been drawn with them.
    for (const bool drawn : {false, false, true}) {
        EXPECT_EQ(renderer.RenderCubeFace(scene, cube, {0, 1.2F, 0}, 0), drawn);
        renderer.EndFrame();
    }
}

TEST_F(RendererTest, APictureThatNeedsMoreNewProgramsThanAFrameMayTryWaitsForThemAndAKeptOneDoesNot)
{
    // Five panels that each need a program of their own.
    const std::vector<std::string_view> maps{{}, Property::BaseMap, Property::RoughnessMap, Property::MetallicMap, {}};
    std::vector<QPoint> middles;
    for (int index = 0; const std::string_view map : maps) {
        const QVector3D middle(0.36F * static_cast<float>(index - 2), 1.2F, 1);
        // The first and last panels both have no map; the different shader keeps the last from
        // sharing the first one's program.
        const NodePtr panel = AddWall(Qt::white, index == 4 ? Shader::Transparent : Shader::Main);
        panel->SetLocalPosition(middle);
        panel->SetLocalScale({0.3F, 1, 1});
        if (!map.empty())
            Look(panel).SetTexture(map, Quarters());
        middles.push_back(camera.Project(middle, Picture).toPoint());
        ++index;
    }
    const auto shown = [&](const QImage& image) {
        return std::ranges::count_if(middles, [&](QPoint point) { return Hue(image.pixelColor(point)) != "nothing"; });
    };
    // With a larger allowance one frame would do for all five panels, and the waiting would go
    // untested.
    ASSERT_GT(maps.size(), GpuDevice::FirstDrawAllowance);

    const TexturePtr target = Texture::RenderTarget(Picture);
    std::vector<std::ptrdiff_t> shownByFrame;
    // The second condition ends the loop after five frames even if the renderer never stops
    // waiting.
    do {
        renderer.Render(scene, camera, target);
        renderer.EndFrame();
        shownByFrame.push_back(shown(renderer.ReadBack(target)));
    } while (renderer.MapsWaiting() && shownByFrame.size() < maps.size());
    // A frame for each allowance of programs, the last of which draws them all.
    std::vector<std::ptrdiff_t> expected(
        (maps.size() + GpuDevice::FirstDrawAllowance - 1) / GpuDevice::FirstDrawAllowance, 0);
    // The number of frames is rounded up: an allowance of 2 would give (5 + 2 - 1) / 2 = 3 frames,
    // which show 0, 0 and 5 panels.
    expected.back() = 5;
    EXPECT_EQ(shownByFrame, expected);

    // The first renderer has its programs by now, so a new one is needed to show that a kept
    // picture does not wait for them.
    Renderer another;
    EXPECT_EQ(shown(another.RenderToImage(scene, camera, Picture)), 5);
}

TEST_F(RendererTest, TransparentSurfacesBlendFromFarToNear)
{
    // The nearer wall is added first, so drawing in the order of the scene would lay blue over
    // red.
    const NodePtr near = AddWall(Qt::red, Shader::Transparent, 0.2F);
    AddWall(Qt::blue, Shader::Transparent, 0.6F);
    Look(near).SetFloat(Property::Opacity, 0.8F);
    EXPECT_EQ(Hue(ColorAt({0, 1.2F, 1})), "red");

    Look(near).SetFloat(Property::Opacity, 0);
    const QColor throughInvisible = ColorAt({0, 1.2F, 1});
    near->Detach();
    EXPECT_EQ(throughInvisible, ColorAt({0, 1.2F, 1}));
}

TEST_F(RendererTest, AnOccluderHidesWhatIsBehindItAndWhatAsksForTheStencilTest)
{
    AddWall(Qt::red);
    AddWall(Qt::white, Shader::Stencil, 0.5F)->SetLocalScale({0.5F, 0.5F, 1});
    // The occluder's material is white, yet the pixel stays empty: it hides the red wall without
    // showing a colour itself.
    EXPECT_EQ(Hue(ColorAt({0, 1.2F, 1})), "nothing");
    EXPECT_EQ(Hue(ColorAt({0.8F, 1.2F, 1})), "red");

    const NodePtr inFront = AddWall(Qt::green, Shader::Main, 0);
    EXPECT_EQ(Hue(ColorAt({0, 1.2F, 1})), "green");
    // This wall is nearer than the occluder, z = 0 against 0.5, so depth cannot hide it and only
    // the stencil test can.
    Look(inFront).SetFloat(Property::StencilComp, Property::StencilEqual);
    EXPECT_EQ(Hue(ColorAt({0, 1.2F, 1})), "nothing");
}

TEST_F(RendererTest, AMultisampledPictureShowsWhatItDrewLastAndTheCameraColourAllAround)
{
    const TexturePtr target = Texture::RenderTarget(Picture, 4);
    camera.clearColor = Qt::gray;
    const QVector3D left(-0.5F, 1.2F, 0.5F);
    const QVector3D right(0.5F, 1.2F, 0.5F);
    const NodePtr cube = AddCube(left, Qt::red);
    const auto draw = [&] {
        // The second frame starts on a target that already holds a picture, so remains of an
        // earlier frame would show.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.Render(scene, camera, target);
            renderer.EndFrame();
        }
        return renderer.ReadBack(target);
    };
    const auto at = [&](const QImage& image, QVector3D point) {
        return image.pixelColor(camera.Project(point, Picture).toPoint());
    };

    QImage image = draw();
    EXPECT_EQ(Hue(at(image, left)), "red");
    EXPECT_EQ(at(image, right), QColor(Qt::gray));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::gray));

    cube->SetLocalPosition(right);
    image = draw();
    EXPECT_EQ(at(image, left), QColor(Qt::gray));
    EXPECT_EQ(Hue(at(image, right)), "red");

    cube->SetActive(false);
    image = draw();
    EXPECT_EQ(at(image, right), QColor(Qt::gray));
}

TEST_F(RendererTest, CamerasShareATargetByViewportAndDrawTheirBackgrounds)
{
    const TexturePtr target = Texture::RenderTarget(Picture, 4);
    camera.viewport = {0, 0, 1, 0.5};
    camera.background = Quarters();
    renderer.Render(scene, camera, target);
    // Rendering into the lower half must leave alone what the first call drew in the upper half,
    // as the red and blue pixels below confirm.
    camera.viewport = {0, 0.5, 1, 0.5};
    camera.background = nullptr;
    camera.clearColor = Qt::gray;
    renderer.Render(scene, camera, target);

    const QImage image = renderer.ReadBack(target);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    // Row 40 is in the upper half of the target but in the lower half of the 48 rows of its
    // viewport, where the background is blue.
    EXPECT_EQ(image.pixelColor(80, 40), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::gray));
}

} // namespace
} // namespace Helvard::Graphics
