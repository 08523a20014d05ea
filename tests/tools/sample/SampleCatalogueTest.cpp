/*
 * Checks that the sample data folder agrees with itself: the files and translation keys that
 * products name must be there, each country record must match its product list, and every theme or
 * predesign card must have a picture file of its own. Two tests get their input from one recursive
 * walk over the product documents, and lower bounds on the number of finds keep an empty folder
 * from passing. The last test reads no file and checks how "@" references between shared values
 * are expanded.
 */
#include "data/catalogue/ProductHeader.h"
#include "data/reference/Country.h"
#include "sample/range/DataFile.h"
#include "support/Printers.h"
#include "support/TestPaths.h"

#include <QDir>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Helvard::Sample {
namespace {

QString InSample(const QString& path)
{
    return Testing::SampleFolder() + u'/' + path;
}

/// Every text of every product document that stands under one of the keys, but for the names of meshes and releases.
std::set<QString> TextsUnder(const std::set<std::string>& keys)
{
    const std::set<std::string> internal{"meshes", "releases", "productReleases"};
    std::set<QString> texts;
    // A std::function, so that the lambda can call itself through its capture. Array elements come
    // with their index as key, so objects inside an array are entered, while a bare string in an
    // array would count only if its index were among the keys.
    const std::function<void(const Document&)> collect = [&](const Document& node) {
        for (const auto& [key, value] : node.items()) {
            if (value.is_string() && keys.contains(key))
                texts.insert(value.get<QString>());
            else if (value.is_structured() && !internal.contains(key))
                collect(value);
        }
    };
    for (const QFileInfo& file : QDir(InSample(u"products"_s)).entryInfoList(QDir::Files))
        collect(ReadDataFile(file.filePath()));
    return texts;
}

TEST(SampleCatalogue, HasEveryFileThatAProductNames)
{
    const std::set<QString> paths = TextsUnder({"url", "image"});
    ASSERT_GT(paths.size(), 100U);
    for (const QString& path : paths)
        EXPECT_TRUE(QFileInfo(InSample(u"content/"_s + path)).isFile()) << qPrintable(path);
}

TEST(SampleCatalogue, TranslatesEveryNameThatAProductShows)
{
    const QByteArray english = ReadFile(InSample(u"translations/en.json"_s));
    const std::set<QString> keys = TextsUnder({"name", "label", "description", "stringid"});
    ASSERT_GT(keys.size(), 100U);
    // The search runs over the raw bytes of the file. The quotes on both sides make it match whole
    // texts, so "Door" is not found in "Doors".
    for (const QString& key : keys)
        EXPECT_TRUE(english.contains('"' + key.toUtf8() + '"')) << qPrintable(key);
}

TEST(SampleCatalogue, OffersEveryCountryWhatItsRecordPromises)
{
    auto countries = Json::Read<std::vector<Data::Country>>(ReadFile(InSample(u"reference/countries.json"_s)));
    // Marine comes from code and not from the file that was just read, yet it needs a list file
    // under its name like the others.
    countries.push_back(Data::Country::Marine());
    for (const Data::Country& country : countries) {
        SCOPED_TRACE(qPrintable(country.name));
        const auto list = Json::Read<Data::ProductHeaders>(ReadFile(InSample(u"lists/%1.json"_s.arg(country.name))));
        // Holds in both directions: a country without an offering may list one product at most.
        // The modernization check below works one way only, from the record to the list.
        EXPECT_EQ(list.products.size() >= 2, country.hasOffering);
        if (country.hasModernizationOffering) {
            EXPECT_TRUE(std::ranges::any_of(list.products, &Data::ProductHeader::modernization));
        }
        // The url is appended without a separator, so it has to begin with a slash.
        for (const Data::ProductHeader& header : list.products)
            EXPECT_TRUE(QFileInfo::exists(InSample(u"products"_s + header.url)));
    }
}

/// The car of a predesign as a product builds it: the record without its product and pictures.
QByteArray CarOf(Document design)
{
    // The design was passed by value, so the caller can still read the image from its own document
    // after this.
    for (const char* key : {"product", "image", "mobileImage"})
        design.erase(key);
    return QByteArray::fromStdString(design.dump());
}

/// A theme or predesign card's picture of one product.
struct Card {
    QString product;
    QString path;
    /// The cars that the picture may show.
    std::set<QByteArray> cars;
};

/// Each product's cards in the theme screen show its own pictures, and where two products' cars differ, so do their
/// pictures; products that build the same car may show the same picture.
TEST(SampleCatalogue, GivesEveryProductItsOwnThemeAndPredesignPictures)
{
    std::map<QString, std::vector<Card>> cardsByKind;
    for (const QFileInfo& file : QDir(InSample(u"products"_s)).entryInfoList(QDir::Files)) {
        const Document product = ReadDataFile(file.filePath());
        const QString id = product.at("id");
        // Filled by the loop over the designs, which must therefore run before the one over the
        // themes. A theme without designs gets an empty set and then shares a car with no other
        // card.
        std::map<QString, std::set<QByteArray>> carsOfTheme;
        for (const Document& design : product.value("designs", Document::array())) {
            const QByteArray car = CarOf(design);
            carsOfTheme[design.at("theme")].insert(car);
            cardsByKind[u"design "_s + design.at("id").get<QString>()].push_back(
                {id, design.at("image").at("url"), {car}});
            EXPECT_EQ(design.at("mobileImage"), design.at("image"));
        }
        for (const Document& theme : product.value("themes", Document::array())) {
            cardsByKind[u"theme "_s + theme.at("id").get<QString>()].push_back(
                {id, theme.at("image").at("url"), carsOfTheme[theme.at("id")]});
        }
    }
    ASSERT_GE(cardsByKind.size(), 10U);

    std::set<QString> paths;
    for (const auto& [kind, cards] : cardsByKind) {
        for (const Card& card : cards) {
            SCOPED_TRACE(qPrintable(kind + u" of "_s + card.product));
            // One set serves all kinds, so no two cards may name the same file, even where their
            // cars are equal and the bytes may be too.
            EXPECT_TRUE(paths.insert(card.path).second) << qPrintable(card.path);
            const QByteArray picture = ReadFile(InSample(u"content/"_s + card.path));
            for (const Card& other : cards) {
                // One common car is enough: a theme picture for cars {A, B} may equal one for {B,
                // C}, but not one for {C}.
                const bool sameCar =
                    std::ranges::any_of(card.cars, [&](const QByteArray& car) { return other.cars.contains(car); });
                if (&other == &card || sameCar)
                    continue;
                EXPECT_NE(picture, ReadFile(InSample(u"content/"_s + other.path))) << qPrintable(other.product);
            }
        }
    }
}

TEST(SampleData, SharedValuesReferToEachOtherAndAnUnknownOneIsAnError)
{
    const Document shared = Document::parse(R"({"a": [1, "@b"], "b": {"c": "plain"}})");
    // Expansion goes on inside the value that was put in: "@a" becomes [1, "@b"], and then "@b"
    // becomes its object.
    EXPECT_EQ(Expanded(Document::parse(R"({"x": "@a"})"), shared), Document::parse(R"({"x": [1, {"c": "plain"}]})"));
    EXPECT_THROW(Expanded("@missing", shared), Failure);
}

} // namespace
} // namespace Helvard::Sample
