/*
 * Maps shape ids to keys and keys to car dimensions. An id, given as text or in a design, becomes
 * a ShapeKey through KeyNames and is then searched for in a ShapeCollection. PredefinedShapes
 * holds the full table, and the smaller collections copy their shapes out of it. An unknown id
 * becomes UNKNOWN, which no collection here holds, so GetShape throws while HasShape answers
 * false.
 */
#include "data/constants/CarShapes.h"

#include "data/design/Design.h"
#include "data/models/PoseTexts.h"
#include "platform/core/Failure.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace Helvard::DataConstants {

namespace CarShape {

namespace {

using enum ShapeKey;

/// In the order of the keys.
constexpr auto KeyNames = std::to_array<QStringView>({
    u"UNKNOWN",
    u"DEEP",
    u"WIDE",
    u"SQUARE",
    u"HOMELIFT_9_12_24",
    u"CIRREL_11_10_21",
    u"DEEP_AU_14_20_24",
    u"WIDE_AU_14_16_24",
    u"WIDE_ENA_19_16_24",
    u"WIDE_ENA_20_13_24",
    u"ENA_17_25_24_4500HMC",
    u"INDIA_11_10_22",
    u"INDIA_11_20_22",
    u"INDIA_16_13_22",
    u"DOVRAK_12_23_24",
    u"DOVRAK_12_26_24",
    u"DOVRAK_14_24_24",
    u"DOVRAK_15_27_24",
});
// Guards the count only: the last key is 17, so 18 names are needed. Two swapped names would pass,
// and a key added after DOVRAK_15_27_24 must replace it in this check.
static_assert(KeyNames.size() == static_cast<std::size_t>(DOVRAK_15_27_24) + 1);

QString KeyName(ShapeKey key)
{
    return KeyNames.at(static_cast<std::size_t>(key)).toString();
}

Failure NotFound(const QString& shapeId)
{
    return Failure(u"Could not find a match for %1 in car shapes"_s.arg(shapeId));
}

} // namespace

// sceneBounds reads sceneSize, so sceneSize must stay declared before it. WIDE, with depth 139.85,
// width 159.954 and height 240, gets the scene size (1.59954, 2.4, 1.3985) and a box centred at y
// = 1.2, which puts its floor at 0.
PredefinedShape::PredefinedShape(ShapeKey key, float depth, float width, float height)
    : shapeKey(key), helvardSize{depth, width, height},
      sceneSize(QVector3D(width, height, depth) / Data::CentimetresPerMetre),
      sceneBounds(Graphics::Bounds::FromCenterAndSize({0, sceneSize.y() / 2, 0}, sceneSize))
{
}

QString PredefinedShape::Id() const
{
    return KeyName(shapeKey);
}

ShapeCollection::ShapeCollection(std::vector<PredefinedShape> shapes) : m_shapes(std::move(shapes)) {}

ShapeCollection::ShapeCollection(std::initializer_list<ShapeKey> keys)
{
    for (const ShapeKey key : keys)
        m_shapes.push_back(CarShape::GetShape(key));
}

const PredefinedShape& ShapeCollection::GetShape(ShapeKey key) const
{
    if (const PredefinedShape* shape = Find(key))
        return *shape;
    throw NotFound(KeyName(key));
}

const PredefinedShape& ShapeCollection::GetShape(const QString& shapeId) const
{
    if (const PredefinedShape* shape = Find(GetShapeKey(shapeId)))
        return *shape;
    // Reports the caller's text, because the name of the key would read "UNKNOWN" for a misspelt
    // id.
    throw NotFound(shapeId);
}

const PredefinedShape& ShapeCollection::GetShape(const Data::Design& design) const
{
    return GetShape(design.carShape);
}

bool ShapeCollection::HasShape(ShapeKey key) const
{
    return Find(key) != nullptr;
}

bool ShapeCollection::HasShape(const QString& shapeId) const
{
    return HasShape(GetShapeKey(shapeId));
}

bool ShapeCollection::HasShape(const Data::Design& design) const
{
    return HasShape(design.carShape);
}

// Null when the key is not held. The pointer leads into m_shapes, which no method changes after
// construction.
const PredefinedShape* ShapeCollection::Find(ShapeKey key) const
{
    const auto found = std::ranges::find(m_shapes, key, &PredefinedShape::shapeKey);
    return found == m_shapes.end() ? nullptr : &*found;
}

const ShapeCollection& PredefinedShapes()
{
    // Each row is key, depth, width, height, so DEEP_AU_14_20_24 is 200 deep and 140 wide. The
    // constructor that takes keys cannot serve here, since it looks its shapes up in this very
    // collection.
    static const ShapeCollection predefinedShapes(std::vector<PredefinedShape>{
        {DEEP, 209.95F, 110.062F, 240},
        {SQUARE, 139.85F, 110.062F, 240},
        {WIDE, 139.85F, 159.954F, 240},
        {WIDE_ENA_19_16_24, 169.1F, 194.9F, 240},
        {WIDE_ENA_20_13_24, 132, 203.2F, 240},
        {ENA_17_25_24_4500HMC, 248.46F, 170, 240},
        {DEEP_AU_14_20_24, 200, 140, 240},
        {WIDE_AU_14_16_24, 160, 140, 240},
        {HOMELIFT_9_12_24, 120, 90, 240},
        {CIRREL_11_10_21, 100, 110, 215},
        {INDIA_11_10_22, 100.018F, 110.086F, 220},
        {INDIA_11_20_22, 200.049F, 110.086F, 220},
        {INDIA_16_13_22, 135.049F, 159.952F, 220},
        {DOVRAK_12_23_24, 230, 120, 240},
        {DOVRAK_12_26_24, 260, 120, 240},
        {DOVRAK_14_24_24, 240, 140, 240},
        {DOVRAK_15_27_24, 270, 150, 240},
    });
    return predefinedShapes;
}

const ShapeCollection& ENAShapes()
{
    static const ShapeCollection shapes{WIDE_ENA_19_16_24, WIDE_ENA_20_13_24, ENA_17_25_24_4500HMC};
    return shapes;
}

const ShapeCollection& Width1100()
{
    static const ShapeCollection shapes{DEEP, SQUARE};
    return shapes;
}

ShapeKey GetShapeKey(const QString& shapeString)
{
    // The position found is the key's value: "WIDE" is at index 2, which is WIDE. Case matters, so
    // "wide" gives UNKNOWN.
    const auto* const found = std::find(KeyNames.begin(), KeyNames.end(), QStringView(shapeString));
    return found == KeyNames.end() ? UNKNOWN : static_cast<ShapeKey>(found - KeyNames.begin());
}

ShapeKey GetDesignKey(const Data::Design& design)
{
    return GetShapeKey(design.carShape);
}

const PredefinedShape& GetShape(ShapeKey key)
{
    return PredefinedShapes().GetShape(key);
}

const PredefinedShape& GetShape(const QString& shapeId)
{
    return PredefinedShapes().GetShape(shapeId);
}

const PredefinedShape& GetShape(const Data::Design& design)
{
    return GetShape(design.carShape);
}

} // namespace CarShape

float GetLegacyScreenshotAspectRatio(const QString& shape)
{
    using enum CarShape::ShapeKey;
    // GetShapeKey does not throw, so an unknown id gets the default ratio. The values are not the
    // table's width over height: WIDE_AU_14_16_24 would give 140 / 240 = 0.583, not 0.59.
    switch (CarShape::GetShapeKey(shape)) {
    case WIDE: return 0.67F;
    case HOMELIFT_9_12_24: return 0.39F;
    case DEEP_AU_14_20_24:
    case WIDE_AU_14_16_24: return 0.59F;
    default: return 0.47F;
    }
}

} // namespace Helvard::DataConstants
