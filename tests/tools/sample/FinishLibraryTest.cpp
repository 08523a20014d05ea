/*
 * Checks the sample's finishes: how they are selected, that their pictures are complete and
 * repeatable, that their names are translated, and that the painted surfaces can be tiled. The
 * tests read the real data folder. The one that writes pictures works on a copy with small
 * textures, as painting at full size would take long.
 */
#include "sample/finishes/FinishLibrary.h"

#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "sample/finishes/Surface.h"
#include "support/Printers.h"
#include "support/TestPaths.h"
#include "translations/TranslationTable.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <set>

namespace Helvard::Sample {
namespace {

using Record = nlohmann::ordered_json;

QString DataFolder()
{
    return Testing::TestFile(u"../tools/sample/data"_s);
}

QString Text(const Record& value)
{
    return QString::fromStdString(value.get<std::string>());
}

/// The library of the sample's finishes, with textures small enough to paint in no time.
FinishLibrary CoarseLibrary(const QTemporaryDir& folder)
{
    auto surfaces = Json::Read<std::vector<SurfaceRecipe>>(Files::Read(DataFolder() + u"/surfaces.json"_s).value());
    for (SurfaceRecipe& surface : surfaces)
        surface.pixels = 32;
    Files::Write(folder.filePath(u"surfaces.json"_s), Json::Write(surfaces));
    Files::Write(folder.filePath(u"finishes.json"_s), Files::Read(DataFolder() + u"/finishes.json"_s).value());
    return FinishLibrary(folder.path());
}

TEST(FinishLibrary, SelectsByIdCategoryAndMaterial)
{
    const FinishLibrary library(DataFolder());
    // A selector may be a finish, a category or a material. The result follows the order of the
    // selectors, and GM2 is listed once. An unknown selector throws.
    EXPECT_EQ(library.Ids({u"GM2"_s, u"MIRRORGLASS"_s, u"RUBBER"_s}), u"GM2 GM1 RB1 RB2"_s.split(u' '));
    EXPECT_EQ(library.Offers({u"STEEL"_s}).at(0).at("id"), "F");
    EXPECT_THROW(library.Ids({u"VELVET"_s}), Failure);
}

TEST(FinishLibrary, EveryPictureThatTheRecordsNameIsWrittenAndTheSameEachTime)
{
    const QTemporaryDir folder;
    const FinishLibrary library = CoarseLibrary(folder);
    library.WriteImages(folder.filePath(u"first"_s));
    library.WriteImages(folder.filePath(u"second"_s));
    Record product;
    library.AddRecordsTo(product);

    QStringList paths;
    std::set<std::string> textures;
    std::set<std::string> maps;
    for (const Record& finish : product["finishes"])
        paths << Text(finish["image"]["url"]);
    for (const Record& texture : product["textures"]) {
        paths << Text(texture["file"]["url"]);
        textures.insert(texture["id"].get<std::string>());
    }
    for (const Record& material : product["materials"])
        maps.insert({material.value("map", ""), material.value("normalMap", ""), material.value("roughnessMap", "")});
    // A material without one of the three maps adds an empty id, which stands for no texture.
    maps.erase("");

    // Equality works both ways: a material may not name a texture that is not listed, and no
    // listed texture may go unused.
    EXPECT_EQ(maps, textures);
    // removeDuplicates returns how many entries it dropped, so 0 means that no two records share a
    // file.
    EXPECT_EQ(paths.removeDuplicates(), 0);
    for (const QString& path : paths) {
        // A missing file gives empty bytes, from which no image can be read, so it fails the next
        // check.
        const QByteArray bytes = Files::Read(folder.filePath(u"first/"_s + path)).value_or("");
        EXPECT_FALSE(QImage::fromData(bytes).isNull()) << path.toStdString();
        // Compared inside EXPECT_TRUE, so that a failure prints the path and not the bytes of both
        // images.
        EXPECT_TRUE(bytes == Files::Read(folder.filePath(u"second/"_s + path))) << path.toStdString();
    }
}

TEST(FinishLibrary, EveryNameIsTranslated)
{
    Translation::TranslationTable table;
    // A name may be translated by the app's own files or by the sample's, so both go into one
    // table.
    table.AddFolder(Testing::TestFile(u"../resources/translations"_s));
    table.AddFolder(DataFolder() + u"/translations"_s);
    const QByteArray english = table.Document("en");

    Record product;
    FinishLibrary(DataFolder()).AddRecordsTo(product);
    for (const char* list : {"finishes", "finishCategories", "finishMaterials"}) {
        // dump() keeps the quotes around the name, so it has to match a whole string and not a
        // part of a longer one.
        for (const Record& record : product[list])
            EXPECT_TRUE(english.contains(record["name"].dump().c_str())) << record["name"];
    }
}

/// The mean difference between two columns of an image.
double Step(const QImage& image, int left, int right)
{
    // Sums the differences in grey over the rows; dividing by the height makes images of any size
    // comparable.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += std::abs(qGray(image.pixel(left, y)) - qGray(image.pixel(right, y)));
    return sum / image.height();
}

TEST(Surfaces, TheEdgesOfATileMeetAsWellAsItsInnerPixelsDo)
{
    for (SurfaceRecipe recipe :
         Json::Read<std::vector<SurfaceRecipe>>(Files::Read(DataFolder() + u"/surfaces.json"_s).value())) {
        recipe.pixels = 192;
        const QImage tile = PaintSurface(recipe).albedo;
        // Turning the tile by 90 degrees makes columns of its rows, so the same loop also checks
        // the top edge against the bottom one.
        for (const QImage& image : {tile, tile.transformed(QTransform().rotate(90))}) {
            double worstInside = 0;
            for (int x = 1; x < image.width(); ++x)
                worstInside = std::max(worstInside, Step(image, x - 1, x));
            // When the tile repeats, its last column lies next to its first. If the worst step
            // inside is 4, the step across this seam may be at most 6.
            EXPECT_LE(Step(image, image.width() - 1, 0), 1.5 * worstInside) << recipe.id.toStdString();
        }
    }
}

} // namespace
} // namespace Helvard::Sample
