#include "data/catalogue/Product.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace Helvard::Data {
namespace {

constexpr qsizetype Megabyte = 1'000'000;

/// The lists that make a real document large, with one record each; "#" stands for the record's number.
constexpr std::pair<const char*, const char*> Lists[] = {
    {"components",
     R"({"id":"C#","sapId":"70#","name":"component-#","type":"TYP_CAR_HANDRAIL","image":{"url":"thumbs/c#.png"},
        "parts":[{"type":"BUTTON_COLS","finishingTypes":["MAT_CAR_WALL"]}],"finishingTypes":["MAT_CAR_WALL"]})"},
    {"finishes", R"({"id":"F#","premium":false,"materials":["STEEL"],"types":["MAT_CAR_WALL","MAT_CAR_CEILING"],
        "categories":["BRUSHED"],"image":{"url":"thumbs/f#.png"},"name":"finish-#"})"},
    {"materials", R"({"id":"M#","finish":"F#","category":"master","color":"0xC8C8C8","metalness":"1","roughness":"0.35",
        "map":"T#","normalScale":["1","1"],"envMapIntensity":0.8,"join":["TYP_CAR_CEILING"],"useTriplanarMapping":true})"},
    {"textures",
     R"({"id":"T#","file":{"url":"textures/t#.png"},"small":{"url":"textures/s#.png"},"repeat":["2","2"]})"},
    {"models",
     R"({"id":"model-#","file":{"url":"car/m#.glb"},"meshes":[{"id":"mesh-#","name":"Rail_#","component":["C#"],
        "carShapes":["WIDE","DEEP"],"position":["10.5","90","-69.9"],"rotation":["0","1.5708","0"],"hideGroup":"c"}]})"},
    {"transformations", R"({"id":"place-#","components":["C#"],"positions":["B1"],"position":["55","0","35"]})"},
};

QByteArray MakeDocument(qsizetype bytes)
{
    qsizetype bytesPerRound = 0;
    for (const auto& [key, record] : Lists)
        bytesPerRound += QByteArray(record).simplified().replace('#', "1000").size();

    QByteArray document = R"({"id":"large")";
    for (const auto& [key, record] : Lists) {
        QByteArrayList records;
        for (qsizetype number = 0; number < bytes / bytesPerRound; ++number)
            records.append(QByteArray(record).simplified().replace('#', QByteArray::number(1000 + number)));
        document += ",\"" + QByteArray(key) + "\":[" + records.join(',') + ']';
    }
    return document + '}';
}

/// Lowers `best` to the time that making the result takes; freeing it is not counted.
template <typename Make>
void Time(double& best, Make make)
{
    QElapsedTimer timer;
    timer.start();
    const auto result = make();
    best = std::min(best, static_cast<double>(timer.nsecsElapsed()));
    benchmark::DoNotOptimize(&result);
}

ProductPtr Read(const QByteArray& document)
{
    ProductPtr product = Product::FromJson(document);
    product->PopulateDictionariesNow();
    return product;
}

/// Both figures compare best times, taken in turn so that a busy machine slows both sides alike.
void ProductRead(benchmark::State& state)
{
    const QByteArray small = MakeDocument(Megabyte);
    const QByteArray large = MakeDocument(10 * Megabyte);
    double readSmall = std::numeric_limits<double>::infinity();
    double readLarge = readSmall;
    double parseLarge = readSmall;
    for ([[maybe_unused]] const auto iteration : state) {
        Time(readSmall, [&] { return Read(small); });
        Time(readLarge, [&] { return Read(large); });
        Time(parseLarge, [&] { return nlohmann::json::parse(large.cbegin(), large.cend()); });
    }
    state.counters["product_read_ratio"] = readLarge / parseLarge;
    state.counters["product_read_growth"] = readLarge / readSmall;
}
BENCHMARK(ProductRead)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Helvard::Data
