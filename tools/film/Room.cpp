/*
 * Builds the film's room from boxes, each made of flat planes with a glowing material, so that no
 * lamp is needed. `BuildRoom` adds the floor and the table with painted boards, then the plain
 * furniture, then the marker sheet. Positions are in the marker's space with y upwards: the
 * marker's face is at 0, and the floor lies at `FloorLevel` below it.
 */
#include "film/Room.h"

#include "platform/device/ar/MarkerDetector.h"
#include "platform/graphics/ShaderNames.h"

#include <QPainter>

#include <random>

namespace Helvard::Film {
namespace {

using namespace Graphics;

constexpr float FloorLevel = -0.74F;
constexpr float BackWall = 2.1F;

struct Block {
    Bounds box;
    // Written without alpha; `QColor` ignores that part of a `QRgb` and takes the colour as
    // opaque.
    QRgb color;
};

// Each box is given by its lowest and highest corner. Parts that would share a plane are kept
// apart: the sideboard's doors stand at 1.69, just in front of its face at 1.7.
const Block Furniture[] = {
    // The walls and their skirting.
    {{{-2.6F, FloorLevel, BackWall}, {3.1F, 2, BackWall + 0.1F}}, 0xE4E0D6},
    {{{3, FloorLevel, -3}, {3.1F, 2, BackWall}}, 0xE9E6DE},
    {{{-2.6F, FloorLevel, BackWall - 0.02F}, {3, FloorLevel + 0.09F, BackWall}}, 0xF6F4EF},
    // The table's legs.
    {{{-0.66F, FloorLevel, -0.36F}, {-0.61F, -0.03F, -0.31F}}, 0x33363A},
    {{{0.61F, FloorLevel, -0.36F}, {0.66F, -0.03F, -0.31F}}, 0x33363A},
    {{{-0.66F, FloorLevel, 0.46F}, {-0.61F, -0.03F, 0.51F}}, 0x33363A},
    {{{0.61F, FloorLevel, 0.46F}, {0.66F, -0.03F, 0.51F}}, 0x33363A},
    // Books on the table.
    {{{0.38F, 0, 0.3F}, {0.6F, 0.025F, 0.47F}}, 0x9C4F3B},
    {{{0.4F, 0.025F, 0.31F}, {0.59F, 0.045F, 0.45F}}, 0xE8E2D2},
    {{{-0.42F, 0, 0.24F}, {-0.27F, 0.015F, 0.45F}}, 0x2F4A5C},
    // A sideboard with three doors, and boxes on it.
    {{{-0.7F, -0.62F, 1.7F}, {1.1F, -0.1F, BackWall - 0.03F}}, 0x4E5D58},
    {{{-0.68F, -0.6F, 1.69F}, {-0.11F, -0.12F, 1.7F}}, 0x6F827B},
    {{{-0.09F, -0.6F, 1.69F}, {0.49F, -0.12F, 1.7F}}, 0x6F827B},
    {{{0.51F, -0.6F, 1.69F}, {1.08F, -0.12F, 1.7F}}, 0x6F827B},
    {{{-0.62F, FloorLevel, 1.76F}, {1.02F, -0.62F, BackWall - 0.03F}}, 0x2B2E30},
    {{{-0.5F, -0.1F, 1.8F}, {-0.2F, 0.04F, 2}}, 0xC9A66B},
    {{{0.7F, -0.1F, 1.8F}, {0.74F, 0.14F, 1.98F}}, 0x2F4A5C},
    {{{0.745F, -0.1F, 1.8F}, {0.78F, 0.11F, 1.98F}}, 0xB9674D},
    {{{0.785F, -0.1F, 1.8F}, {0.84F, 0.13F, 1.98F}}, 0xF0EBDD},
};

MaterialPtr Glowing(const QColor& color, const QImage& picture = {})
{
    auto material = std::make_shared<Material>();
    // With a black, fully rough base the surface adds next to nothing of its own, and the emissive
    // colour decides what is seen.
    material->SetColor(Property::BaseColor, Qt::black);
    material->SetFloat(Property::Roughness, 1);
    material->SetColor(Property::EmissiveColor, color);
    material->SetFloat(Property::EmissiveIntensity, 1);
    material->SetTexture(Property::EmissiveMap, Texture::FromImage(picture));
    return material;
}

/// The faces that the film can see, shaded as by a window on the left. `top` is a picture for the upper one.
void AddBlock(Node& root, const Block& block, const QImage& top = {})
{
    struct Face {
        QVector3D normal;
        QVector3D up;
        int darkness;
    };
    // There is no lower face and no back one, so a camera below or behind a block would look
    // through it. The last number goes to `QColor::darker`: 100 keeps the colour, 135 divides its
    // brightness by 1.35.
    constexpr Face Faces[] = {{{0, 1, 0}, {0, 0, 1}, 100},
                              {{0, 0, -1}, {0, 1, 0}, 112},
                              {{-1, 0, 0}, {0, 1, 0}, 104},
                              {{1, 0, 0}, {0, 1, 0}, 135}};

    const auto lengthAlong = [&](QVector3D axis) { return std::abs(QVector3D::dotProduct(block.box.Size(), axis)); };
    for (const Face& face : Faces) {
        const NodePtr node = Node::Create({}, &root);
        node->SetMesh(Mesh::UnitPlane());
        node->SetLocalPosition(block.box.Center() + block.box.Extents() * face.normal);
        node->SetLocalRotation(QQuaternion::fromDirection(-face.normal, face.up));
        // `Right()` depends on the rotation, so the scale has to be set after it. The sideboard's
        // front comes out 1.8 wide and 0.52 high.
        node->SetLocalScale({lengthAlong(node->Right()), lengthAlong(face.up), 1});
        const bool pictured = face.normal.y() > 0 && !top.isNull();
        node->SetMaterials({pictured ? Glowing(Qt::white, top) : Glowing(QColor(block.color).darker(face.darkness))});
    }
}

/// Boards that run from left to right, each in its own tone and with its own grain.
QImage Boards(QRgb color, int count)
{
    constexpr int Pixels = 1024;
    constexpr int StreaksPerBoard = 160;
    // Seeding with the colour gives the floor and the table different grain, while each looks the
    // same on every run.
    std::minstd_rand engine(color);
    const auto random = [&] { return static_cast<qreal>(engine()) / std::minstd_rand::max(); };

    QImage picture(Pixels, Pixels, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal height = static_cast<qreal>(Pixels) / count;
    for (int board = 0; board < count; ++board) {
        const qreal top = board * height;
        // Board heights can be fractions, such as 1024 / 24 = 42.67, so each board is filled one
        // pixel too far to leave no gap. The next board paints over the excess, and over streaks
        // that hang below this one.
        painter.fillRect(QRectF(0, top, Pixels, height + 1), QColor(color).darker(96 + qRound(random() * 12)));
        for (int streak = 0; streak < StreaksPerBoard; ++streak) {
            // Starts range from -0.4 to 1 times the width, so streaks also enter from beyond the
            // left edge and it does not look barer than the rest.
            const QPointF start((random() * 1.4 - 0.4) * Pixels, top + random() * height);
            painter.fillRect(QRectF(start, QSizeF(random() * Pixels * 0.6, height / 80)), QColor(70, 40, 15, 16));
        }
        painter.fillRect(QRectF(0, top, Pixels, 1), QColor(50, 30, 15, 70));
    }
    return picture;
}

void AddMarker(Node& root, float markerSize)
{
    constexpr int PixelsPerCell = 64;
    constexpr QRgb Paper = 0xF2F2F0;
    const QImage cells = Device::MarkerDetector().MarkerPicture();
    // `markerSize` measures the black square, but the picture has a margin around it. If the
    // picture were 10 cells wide with 8 of them black, a size of 0.2 would need a half width of
    // 0.125, not 0.1.
    const float half = markerSize / 2 * static_cast<float>(cells.width()) / Device::MarkerDetector::BlackCells;
    // The default scaling does not smooth, so the cells keep hard edges. The sheet's face is 0.001
    // above the table top, which keeps the two from flickering through each other.
    AddBlock(root, {{{-half, -0.001F, -half}, {half, 0, half}}, Paper}, cells.scaled(cells.size() * PixelsPerCell));
}

} // namespace

void BuildRoom(Node& root, float markerSize)
{
    constexpr QRgb FloorColor = 0x8F8476;
    constexpr QRgb TableColor = 0xC9A67C;
    AddBlock(root, {{{-2.6F, FloorLevel - 0.1F, -2}, {3, FloorLevel, BackWall}}, FloorColor}, Boards(FloorColor, 24));
    AddBlock(root, {{{-0.7F, -0.03F, -0.4F}, {0.7F, -0.001F, 0.55F}}, TableColor}, Boards(TableColor, 6));
    for (const Block& block : Furniture)
        AddBlock(root, block);
    AddMarker(root, markerSize);
}

} // namespace Helvard::Film
