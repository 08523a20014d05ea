/*
 * Takes a user's photo through its stages: loading the file or a thumbnail of it, turning,
 * cropping and adjusting the picture, finding an id for the new finish and putting that finish on
 * a wall. The loading tests encode a small half white, half black picture in memory, alter the
 * bytes and write them to the fixture's temporary folder. With two halves, a few pixels are enough
 * to tell which way up the result is.
 */
#include "app/persistence/DataPaths.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "support/TestPlatform.h"
#include "ui/editing/photo/PhotoEdits.h"
#include "ui/editing/photo/PhotoFile.h"
#include "ui/editing/photo/PhotoFinish.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Helvard::UI {
namespace {

using namespace PhotoEdits;

/// 64 by 32, white on the left and black on the right.
QImage Halves()
{
    QImage picture(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, x < 32 ? Qt::white : Qt::black);
    }
    return picture;
}

QByteArray Encoded(const char* format)
{
    // QImage::save opens the closed buffer for writing by itself.
    QBuffer buffer;
    Halves().save(&buffer, format);
    return buffer.data();
}

class Photo : public testing::Test {
protected:
    QImage Load(const QByteArray& bytes)
    {
        // The name stays photo.jpg whatever the bytes are, so loading a PNG through here also
        // shows that the file name does not decide the format.
        const QString path = platform.temporary.filePath(u"photo.jpg"_s);
        EXPECT_TRUE(Files::Write(path, bytes));
        return LoadPhoto(path);
    }

    Testing::TestPlatform platform;
};

TEST_F(Photo, IsTurnedUprightByItsExifData)
{
    const QByteArray quarterTurnClockwise =
        QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    // Offset 2 lies just behind the two bytes that start a JPEG. The clockwise quarter turn makes
    // 64 by 32 into 32 by 64 and brings the white left half to the top. The limits 240 and 15
    // leave room for the losses of JPEG.
    const QImage photo = Load(Encoded("JPEG").insert(2, quarterTurnClockwise));
    ASSERT_EQ(photo.size(), QSize(32, 64));
    EXPECT_GT(qGray(photo.pixel(16, 8)), 240);
    EXPECT_LT(qGray(photo.pixel(16, 56)), 15);
}

TEST_F(Photo, AFileThatIsNoWholePictureIsRefused)
{
    const QByteArray jpeg = Encoded("JPEG");
    const QByteArray png = Encoded("PNG");
    EXPECT_FALSE(Load(png).isNull()) << "the content counts, not the name";
    EXPECT_FALSE(Load(jpeg + "a film after the picture").isNull());

    // Put into a JPEG that lacks its real end, this segment brings an end marker along. A loader
    // that merely looked for such a marker somewhere in the file would take the cut picture for a
    // whole one.
    const QByteArray segmentWithAnEndMarker = QByteArray::fromHex("fffe 0006 ffda ffd9");
    // In a JPEG frame header, the marker, the length and the sample depth take five bytes before
    // the height and width. Setting both to 0x7000 claims 28672 by 28672 pixels, over 800 million,
    // in a tiny file.
    const qsizetype heightAndWidth = jpeg.indexOf("\xFF\xC0") + 5;
    const std::pair<const char*, QByteArray> cases[]{
        {"empty", {}},
        {"text", "no picture"},
        {"drawing", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>"},
        {"short PNG", png.first(png.size() / 2)},
        {"short JPEG", jpeg.chopped(8)},
        {"short JPEG with a thumbnail", jpeg.chopped(8).insert(2, segmentWithAnEndMarker)},
        {"absurd size", QByteArray(jpeg).replace(heightAndWidth, 4, QByteArray::fromHex("7000 7000"))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(Load(bytes).isNull()) << name;
    EXPECT_TRUE(LoadPhoto(platform.temporary.path()).isNull());
}

TEST_F(Photo, AThumbnailJustCoversItsSquareUprightAndIsReadOnlyFromAWholePicture)
{
    const auto thumbnail = [&](const QByteArray& bytes, int side) {
        const QString path = platform.temporary.filePath(u"thumbnail.jpg"_s);
        EXPECT_TRUE(Files::Write(path, bytes));
        return LoadThumbnail(path, side);
    };
    // The shorter side becomes the wanted one and the ratio is kept: 32 goes to 8, so 64 goes to
    // 16.
    EXPECT_EQ(thumbnail(Encoded("JPEG"), 8).size(), QSize(16, 8));
    EXPECT_EQ(thumbnail(Encoded("PNG"), 8).size(), QSize(16, 8));
    EXPECT_EQ(thumbnail(Encoded("PNG"), 100).size(), QSize(64, 32)) << "never larger than the picture";

    const QImage halves = thumbnail(Encoded("PNG"), 16);
    EXPECT_GT(qGray(halves.pixel(2, 8)), 240);
    EXPECT_LT(qGray(halves.pixel(29, 8)), 15);
    const QByteArray quarterTurnClockwise =
        QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    const QImage turned = thumbnail(Encoded("JPEG").insert(2, quarterTurnClockwise), 16);
    ASSERT_EQ(turned.size(), QSize(16, 32));
    EXPECT_GT(qGray(turned.pixel(8, 2)), 240);
    EXPECT_LT(qGray(turned.pixel(8, 29)), 15);

    const QByteArray jpeg = Encoded("JPEG");
    EXPECT_TRUE(thumbnail("no picture", 8).isNull());
    EXPECT_TRUE(thumbnail(jpeg.chopped(8), 8).isNull()) << "what the photo screens would refuse";
    EXPECT_TRUE(LoadThumbnail(platform.temporary.path(), 8).isNull());
}

TEST_F(Photo, AThumbnailOfAPngLooksLikeThePictureScaledInEveryKindOfPng)
{
    // Smooth horizontal and vertical ramps, with a dark block, so that a pixel taken from the wrong place shows.
    QImage picture(301, 157, QImage::Format_ARGB32);
    // The divisors 300 and 156 are the last column and row, so both ramps run over the full range
    // from 0 to 255.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool block = x > 200 && y > 100;
            picture.setPixel(x, y, qRgba(block ? 10 : x * 255 / 300, y * 255 / 156, 128, 255));
        }
    }
    // The mean difference in grey levels per pixel, from 0 for equal pictures to 255.
    const auto differenceFrom = [](const QImage& expected, const QImage& actual) {
        double sum = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                sum += std::abs(qGray(expected.pixel(x, y)) - qGray(actual.pixel(x, y)));
        }
        return sum / (expected.width() * expected.height());
    };
    const std::pair<const char*, QImage::Format> kinds[]{
        {"true colour", QImage::Format_RGB32},        {"with alpha", QImage::Format_ARGB32},
        {"16 bits a channel", QImage::Format_RGBA64}, {"grey", QImage::Format_Grayscale8},
        {"palette", QImage::Format_Indexed8},
    };
    const QString path = platform.temporary.filePath(u"thumbnail.png"_s);
    for (const auto& [kind, format] : kinds) {
        const QImage encoded = picture.convertToFormat(format);
        ASSERT_TRUE(encoded.save(path, "PNG")) << kind;
        const QImage thumbnail = LoadThumbnail(path, 40);
        // 157 goes to 40, which makes the width 301 * 40 / 157 = 76.7, cut to 76.
        ASSERT_EQ(thumbnail.size(), QSize(76, 40)) << kind;
        // The reference is read back from the saved file, so what the grey and palette formats
        // lose is lost on both sides. The ratio is ignored because it has to have exactly the
        // thumbnail's size.
        const QImage expected =
            LoadPhoto(path).scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(differenceFrom(expected, thumbnail), 3) << kind;
    }

    const QByteArray png = Encoded("PNG");
    ASSERT_TRUE(Files::Write(path, png.first(png.size() - 20)));
    EXPECT_TRUE(LoadThumbnail(path, 8).isNull()) << "cut short";
}

TEST_F(Photo, TurnsClockwiseByTheAngleOfTheCamera)
{
    // Gives the shades at the top left, top right and bottom left, which differ for all four
    // positions of the white half. Unturned it reads "wbw".
    const auto cornersAt = [](int degrees) {
        const QImage turned = RotateTexture(Halves(), RotationOfAngle(degrees));
        const auto shade = [&](QPoint point) { return turned.pixelColor(point) == Qt::white ? 'w' : 'b'; };
        return std::string{shade({0, 0}), shade(turned.rect().topRight()), shade(turned.rect().bottomLeft())};
    };
    EXPECT_EQ(cornersAt(90), "wwb");
    EXPECT_EQ(cornersAt(180), "bwb");
    // -270 ends with white at the bottom, as three quarter turns clockwise do, and 45 leaves the
    // picture unturned.
    EXPECT_EQ(cornersAt(-270), "bbw");
    EXPECT_EQ(cornersAt(45), "wbw");
}

TEST_F(Photo, ACropNeverLeavesThePicture)
{
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    // The second case starts at 2000 and asks for 0.7 * 4000 = 2800 rows, of which 2000 remain.
    // The third shows the limits: a start stays on a pixel of the picture, and a size is at least
    // 1. Values such as 1e30 do not fit an int, so they have to be limited before the conversion.
    const std::pair<QRectF, QRect> cases[]{
        {{0.25, 0.1, 0.5, 0.5}, {750, 400, 1500, 2000}},
        {{0.50001, 0.5, 0.50001, 0.7}, {1500, 2000, 1500, 2000}},
        {{-3, 1e30, 1e30, 0}, {0, 3999, 3000, 1}},
    };
    for (const auto& [relative, pixels] : cases)
        EXPECT_EQ(PixelRect({3000, 4000}, relative), pixels);
    // For NaN no particular rectangle is required, just one inside the picture.
    EXPECT_TRUE(QRect(0, 0, 3, 4).contains(PixelRect({3, 4}, {NotANumber, 0, 1, NotANumber})));
}

TEST_F(Photo, AdjustingScalesTheColoursAndThenPullsThemTowardsGrey)
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(20, 100, 220, 9));
    EXPECT_EQ(Adjust(picture, 1, 1).pixel(0, 0), qRgb(20, 100, 220));
    // A third argument above 1 acts as 1, so colours are never pushed away from grey. The alpha of
    // 9 is dropped in each case: the results are opaque.
    EXPECT_EQ(Adjust(picture, 1, 3).pixel(0, 0), qRgb(20, 100, 220));
    EXPECT_EQ(Adjust(picture, 1, 0).pixel(0, 0), qRgb(128, 128, 128));
    // 20 is doubled to 40 and then moved halfway to 128, which gives 84. 220 becomes 440, then
    // 284, and is limited to 255 at the end; limiting it before the second step would give about
    // 191.
    EXPECT_EQ(Adjust(picture, 2, 0.5F).pixel(0, 0), qRgb(84, 164, 255));
}

TEST_F(Photo, ANewFinishTakesTheIdOfNoStoredFinishAndOfNoFile)
{
    Data::DataStore store;
    store.SetProducts({});
    const auto stored = std::make_shared<Data::Finish>();
    stored->id = u"CUSTOM-2"_s;
    store.LoadCustomData({stored}, {}, {});
    ASSERT_TRUE(Files::Write(Controllers::DataPaths::CustomTextureDirectory() + u"/CUSTOM-1.png"_s, "spared"));
    // Counting up from -2, the first number is held by the stored finish and the second by the
    // file in the texture folder, which leaves 0.
    EXPECT_EQ(PhotoFinish::UnusedId(store, u"CUSTOM"_s, -2), u"CUSTOM0");
}

TEST_F(Photo, GoesOnTheWholeWallWhenNoneOfItsPanelsIsSelectedAndLeavesThePredesignAlone)
{
    using namespace DataConstants::ComponentType;
    const auto original = std::make_shared<Data::ComponentVisualization>(
        u"WALLC"_s, WallC, u"LW2"_s, QStringList(),
        Data::ComponentVisualization::CreatePanelParts(u"WALLC"_s, u"LW2"_s));
    Data::Design design;
    // The design gets a copy, and the last check reads the original. If the copy shared its parts
    // with the original, the photo would show up there too.
    design.components = {original->CreateCopy()};
    Data::Product product;
    product.wallEditor.wallSelector = true;

    PhotoFinish::Apply(design, product, WallC, {WallStructure::BX}, u"photo"_s);
    EXPECT_EQ(design.components[0]->finish, u"photo");
    EXPECT_EQ(design.components[0]->parts.at(2)->finish, u"photo");
    EXPECT_EQ(original->parts.at(2)->finish, u"LW2");
}

} // namespace
} // namespace Helvard::UI
