/*
 * Makes a flat, tinted shape out of a drawing. The drawing becomes an alpha mask, the mask a white
 * texture, and the material's colour tints it on a square laid into the xz plane.
 */
#include "platform/graphics/Decal.h"

#include "platform/graphics/ShaderNames.h"

#include <QPainter>

namespace Helvard::Graphics {

namespace {

/// White everywhere, also where it is transparent, so that filtering leaves no dark fringes.
QImage PaintMask(const std::function<void(QPainter&)>& paint)
{
    constexpr int Pixels = 512;
    QImage mask(Pixels, Pixels, QImage::Format_Alpha8);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit is 256 pixels, with the origin in the middle.
    painter.setWindow(-1, -1, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    paint(painter);
    // The painter must release the image before its format changes.
    painter.end();

    QList<QRgb> whites;
    // The mask's bytes stay as they are but now index this table: a coverage of 128 becomes white
    // with alpha 128.
    for (int alpha = 0; alpha <= 255; ++alpha)
        whites.append(qRgba(255, 255, 255, alpha));
    mask.reinterpretAsFormat(QImage::Format_Indexed8);
    mask.setColorTable(whites);
    return mask;
}

MeshPtr LyingSquare(float edge)
{
    const MeshPtr standing = Mesh::UnitPlane();
    std::vector<Vertex> vertices = standing->Vertices();
    for (Vertex& vertex : vertices) {
        // With an edge of 2, the corner (0.5, 0.5, 0) goes to (1, 0, 1). This is a rotation and a
        // scaling, so the triangles keep their winding.
        vertex.position = QVector3D(vertex.position.x(), 0, vertex.position.y()) * edge;
        vertex.normal = {0, 1, 0};
    }
    return std::make_shared<Mesh>(std::move(vertices), standing->SlotTriangles());
}

} // namespace

NodePtr MakeDecal(float edge, const QColor& color, const std::function<void(QPainter&)>& paint)
{
    auto material = std::make_shared<Material>(Shader::Unlit);
    material->SetColor(Property::BaseColor, color);
    material->SetTexture(Property::BaseMap, Texture::FromImage(PaintMask(paint)));

    NodePtr decal = Node::Create();
    decal->SetMesh(LyingSquare(edge));
    decal->SetMaterials({material});
    return decal;
}

} // namespace Helvard::Graphics
