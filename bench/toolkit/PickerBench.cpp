/*
 * Measures how long a finish picker takes to fill with a large material and draw its first frame.
 * The material and its thumbnail files are made once; each iteration then opens a new panel,
 * empties the asset cache and times only the filling and the drawing. The counter reports the mean
 * over the iterations.
 */
#include "support/SmallProduct.h"
#include "support/WidgetStage.h"
#include "ui/toolkit/finishes/FinishCategoryPage.h"
#include "ui/toolkit/pictures/Picture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace Helvard::UI {
namespace {

/// 200 finishes in 10 categories, each with a thumbnail of its own on disk.
Data::GenericComponent LargeMaterial(const Testing::WidgetStage& stage)
{
    QImage grain(64, 64, QImage::Format_RGB32);
    Data::GenericComponent material;
    for (int index = 0; index < 200; ++index) {
        const QString id = u"F%1"_s.arg(index);
        // An RGB32 pixel takes four bytes, so the rows have no padding and the image can be filled
        // as 64 * 64 integers. Seeding with the index gives each finish its own noise, the same in
        // every run.
        QRandomGenerator(static_cast<quint32>(index)).fillRange(reinterpret_cast<quint32*>(grain.bits()), 64 * 64);
        stage.PutThumbnail(id + u".png"_s, grain.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Integer division puts 20 finishes in a category: 0 to 19 go to "Category 0", 180 to 199
        // to "Category 9".
        material.finishes.push_back({.id = id,
                                     .sapId = id,
                                     .name = u"Brushed finish %1"_s.arg(index),
                                     .image = id + u".png"_s,
                                     .categories = {u"Category %1"_s.arg(index / 20)}});
    }
    return material;
}

/// From an empty edit panel, with no thumbnail in memory, to the first frame that shows the finishes.
void PickerOpen(benchmark::State& state)
{
    Testing::WidgetStage stage;
    Testing::SelectSmallProduct(stage.store);
    const Data::GenericComponent material = LargeMaterial(stage);
    ZelvorToggleGroup group;

    double milliseconds = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        stage.Open("EditPanelFrame { FinishCategoryPage {} }");
        stage.assets.CleanUp();
        // Draws the empty panel before the clock starts, so that its own first frame is not
        // counted.
        stage.ui.Screenshot();

        QElapsedTimer timer;
        timer.start();
        stage.Get<FinishCategoryPage>().PopulateFinishContainers(material, &group);
        stage.ui.Screenshot();
        milliseconds += static_cast<double>(timer.nsecsElapsed()) / 1e6;

        // A frame drawn before its thumbnails arrived would look fast, so such a run is reported
        // as an error.
        if (stage.Get<Picture>().Image().isNull())
            state.SkipWithError("The first frame showed no thumbnail");
    }
    state.counters["picker_open_ms"] = milliseconds / static_cast<double>(state.iterations());
}
BENCHMARK(PickerOpen)->Iterations(5);

} // namespace
} // namespace Helvard::UI
