#include "data/catalogue/Product.h"
#include "support/LargeProduct.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace Helvard::Data {
namespace {

constexpr qsizetype Megabyte = 1'000'000;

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
    const QByteArray small = Testing::LargeProduct(Megabyte);
    const QByteArray large = Testing::LargeProduct(10 * Megabyte);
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
