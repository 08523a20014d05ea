#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "scene/SceneManager.h"
#include "studio/CarStudio.h"
#include "support/TestPaths.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Helvard {
namespace {

/// From a new finish on all three panels of a wall until the car is rebuilt. No finish is used twice on that wall, so
/// its panels are really cut and dressed each time; the textures come loaded from another wall.
void Edit(benchmark::State& state)
{
    namespace Type = DataConstants::ComponentType;
    const QString productId = u"altavo-500"_s;
    Studio::CarStudio studio(Testing::SampleFolder() + u"/content"_s);
    Studio::CarStudio::LoadCatalogue(Testing::SampleFolder(), productId);
    const Data::DesignPtr design = Studio::CarStudio::Open(productId, u"birch"_s);
    if (!studio.Build()) {
        state.SkipWithError("The design could not be built");
        return;
    }

    const auto paint = [&](const QString& wall, const QString& finish) {
        for (const Data::PartPtr& panel : design->TryGetComponentOfType(wall)->parts)
            panel->finish = finish;
        QElapsedTimer stopwatch;
        stopwatch.start();
        SceneManager::Instance().UpdateState(false);
        return static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
    };

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& material : Data::DataStore::Instance().SelectedProduct()->componentsData.walls.materials) {
            for (const Data::ComponentDataFinish& finish : material.finishes) {
                paint(Type::WallD, finish.id);
                studio.Settle();
                milliseconds.push_back(paint(Type::WallB, finish.id));
            }
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["edit_ms"] = milliseconds.at(milliseconds.size() / 2);
}
BENCHMARK(Edit)->Iterations(1);

} // namespace
} // namespace Helvard
