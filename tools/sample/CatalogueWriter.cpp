/*
 * Writes the folder that a catalogue server hands out, in two independent halves. `WriteReference`
 * extends the app's own resources with the range's data, one file after another. `WriteProducts`
 * clears its folders, makes images, models, light maps and product documents in parallel, waits
 * for them, and finally packs the content. The sub-folders are replaced as a whole, so files of
 * products that are gone do not linger.
 */
#include "sample/CatalogueWriter.h"

#include "pack/Packer.h"
#include "sample/artwork/Artwork.h"
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"
#include "sample/lighting/LightMap.h"
#include "sample/lighting/Luminaires.h"
#include "sample/models/GlbWriter.h"
#include "sample/pictures/Pictures.h"
#include "translations/TranslationTable.h"

#include <QCoreApplication>
#include <QDir>

#include <future>

namespace Helvard::Sample {
namespace {

/// The sub-folder `name`, emptied, with a closing slash.
QString Cleared(const QString& folder, const QString& name)
{
    // `name` must not be empty, or the whole catalogue folder would be deleted. The sub-folder is
    // only removed here, not made again.
    QString path = folder + u'/' + name + u'/';
    QDir(path).removeRecursively();
    return path;
}

void WriteReferenceFiles(const Range& range, const QDir& packaged, const QString& folder)
{
    for (const QString& name : packaged.entryList({u"*.json"_s})) {
        Document entries = ReadDataFile(packaged.filePath(name));
        if (name == u"component-translations.json"_s)
            Append(entries, range.finishes.TranslationKeys());
        WriteDocument(folder + name, entries);
    }
}

void WriteProductLists(const Range& range, const QDir& packaged, const QString& folder)
{
    auto countries = Json::Read<std::vector<Data::Country>>(ReadFile(packaged.filePath(u"countries.json"_s)));
    // Added by hand, so that it gets a product list like the countries read from the file.
    countries.push_back(Data::Country::Marine());
    for (const Data::Country& country : countries) {
        Document headers = Document::array();
        for (const ProductSpec* product : range.ProductsSoldIn(country))
            headers.push_back(ProductHeader(*product));
        // A country without products still gets its file, with an empty array.
        WriteDocument(folder + country.name + u".json"_s, {{"products", headers}});
    }
}

/// A served translation replaces the built-in one, so it holds the app's texts as well as the range's.
void WriteTranslations(const Range& range, const QString& resourcesFolder, const QString& folder)
{
    Translation::TranslationTable table;
    table.AddCountryNames();
    table.AddFolder(resourcesFolder + u"/translations"_s);
    table.AddFolder(range.dataFolder + u"/translations"_s);
    for (const Translation::Language& language : Translation::Languages)
        WriteFile(folder + QString::fromUtf8(language.code) + u".json"_s, table.Document(language.code));
}

void WriteShape(const Range& range, const QString& shape, const QString& content)
{
    for (const ModelSource& model : range.models) {
        if (model.shape == shape)
            WriteFile(content + model.Path(), ToGlb(model));
    }
    // An empty shape stands for the models that belong to no shape. They have no car to bake light
    // in.
    if (shape.isEmpty())
        return;
    for (const CeilingSpec& ceiling : range.components.ceilings) {
        QStringList tints;
        for (const LampChoice& lamp : LampChoices(ceiling))
            tints << LightTint(range, lamp.finish);
        // Lamps whose finishes give the same tint would bake the same map to the same path. Tints
        // A, B, A need two maps, not three.
        tints.removeDuplicates();
        for (const QString& tint : tints) {
            WriteImage(content + ContentPaths::LightMap(shape, ceiling.id, tint),
                       LightMap::Bake(Car(shape), ceiling, QColor(tint)));
        }
    }
}

void WriteRules(const Range& range, const QString& folder, const QString& content)
{
    // The app fetches the rules from the web server, yet its cache check looks for them among the content too.
    for (const auto& [release, rules] : RuleFiles(range)) {
        for (const QString& place : {folder, content})
            WriteDocument(place + u"rules_%1.json"_s.arg(release), rules);
    }
}

} // namespace

void WriteReference(const Range& range, const QString& resourcesFolder, const QString& folder)
{
    const QDir packaged(resourcesFolder + u"/packaged"_s);
    WriteReferenceFiles(range, packaged, Cleared(folder, u"reference"_s));
    WriteProductLists(range, packaged, Cleared(folder, u"lists"_s));
    WriteTranslations(range, resourcesFolder, Cleared(folder, u"translations"_s));
    WriteFile(folder + u"/version.txt"_s, QCoreApplication::applicationVersion().toUtf8());
}

void WriteProducts(const Range& range, const QString& folder)
{
    // Both folders are cleared before the first job starts; later, this would delete what the jobs
    // have written.
    const QString content = Cleared(folder, u"content"_s);
    const QString products = Cleared(folder, u"products"_s);

    // Declared after the paths that the jobs refer to. If something throws, the futures are
    // destroyed first, and those from `std::async` wait for their jobs, so the paths outlive every
    // use.
    std::vector<std::future<void>> jobs;
    const auto start = [&jobs](auto job) { jobs.push_back(std::async(std::launch::async, job)); };
    start([&] { range.finishes.WriteImages(content); });
    // `shape` is copied because the joined list is gone after the loop, while jobs may still run.
    // The products below can be referred to, since they live in `range`.
    for (const QString& shape : range.shapes + QStringList{QString()})
        start([&, shape] { WriteShape(range, shape, content); });
    for (const ProductSpec& product : range.products)
        start([&] { WriteDocument(products + product.id + u".json"_s, ProductDocument(range, product)); });

    WriteRules(range, Cleared(folder, u"rules"_s), content);
    for (const auto& [texture, image] : Artwork::Paint())
        WriteImage(content + ContentPaths::Artwork(texture), image);
    // `get` waits, and also throws here what a job threw in its own thread.
    for (std::future<void>& job : jobs)
        job.get();

    WritePictures(range, folder, content);
    // Has to come last, as it packs whatever lies in the content folder. Its own folder is not
    // cleared: it needs the earlier catalogue there to find outdated packages.
    Pack::PackFolder(content, folder + u"/packages"_s);
}

} // namespace Helvard::Sample
