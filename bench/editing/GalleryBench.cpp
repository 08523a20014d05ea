#include "platform/io/Files.h"
#include "platform/ui/Items.h"
#include "support/ProcessFigures.h"
#include "support/WidgetStage.h"
#include "ui/editing/photo/GalleryThumbnail.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace Helvard::UI {
namespace {

constexpr int Photos = 1000;

/// A 12-megapixel JPEG with the grain of a real photo, so that decoding it costs what a camera's does.
QByteArray CameraPhoto()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(190, 170, 140));
    sky.setColorAt(1, QColor(60, 70, 90));
    painter.fillRect(photo.rect(), sky);
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = static_cast<int>(random.bounded(24)) - 12;
            line[x] = qRgb(std::clamp(qRed(line[x]) + grain, 0, 255), std::clamp(qGreen(line[x]) + grain, 0, 255),
                           std::clamp(qBlue(line[x]) + grain, 0, 255));
        }
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    photo.save(&buffer, "JPEG", 90);
    return bytes;
}

/// One photo under many names. The system then reads it from memory, so the figures leave out the storage's speed.
QString FolderOfPhotos(const QTemporaryDir& temporary)
{
    const QString folder = temporary.filePath(u"Pictures"_s);
    const QString first = folder + u"/IMG_0000.jpg"_s;
    if (!Files::Write(first, CameraPhoto()))
        throw Failure(u"Could not write the photo"_s);
    for (int index = 1; index < Photos; ++index) {
        std::filesystem::create_hard_link(first.toStdString(),
                                          u"%1/IMG_%2.jpg"_s.arg(folder).arg(index, 4, 10, QChar(u'0')).toStdString());
    }
    return folder;
}

/// Also false while the grid has made none.
bool ThumbnailsInViewReady(QQuickItem& grid)
{
    LayOutNow(grid);
    const auto thumbnails = Descendants<GalleryThumbnail>(grid);
    return !thumbnails.empty() && std::ranges::all_of(thumbnails, [&](const GalleryThumbnail* thumbnail) {
        const QRectF place = thumbnail->mapRectToItem(&grid, thumbnail->boundingRect());
        return !place.intersects(grid.boundingRect()) || thumbnail->IsReady();
    });
}

/// The gallery picker on a folder of 1,000 camera photos, flung from the top to the bottom at 4,000 pixels a second,
/// with every frame drawn. A frame is late when its work takes longer than the app's frame. The two times are those
/// from opening, and from the end of the fling, until every thumbnail in view has been read.
void GalleryScroll(benchmark::State& state)
try {
    Testing::WidgetStage stage;
    const QString folder = FolderOfPhotos(stage.temporary);
    const double frameMs = 1000.0 / FrameLoop::Instance().TargetFrameRate();

    for ([[maybe_unused]] const auto iteration : state) {
        // The folder is listed on a thread of the model's own, which the clock cannot wait for: unpaced, it would run
        // out its time-out in a few milliseconds, before the first file is there.
        stage.time.SetPaced(true);
        QElapsedTimer opening;
        opening.start();
        const auto picker = stage.Show("import QtQuick; import Helvard.Editing; GalleryPicker { folder: \"" +
                                       QUrl::fromLocalFile(folder).toEncoded() + "\" }");
        const std::vector<QQuickItem*> items = ItemTree(*picker);
        const auto grid =
            std::ranges::find_if(items, [](QQuickItem* item) { return item->inherits("QQuickGridView"); });
        if (grid == items.end())
            throw Failure(u"The picker has no grid"_s);
        QQuickItem& view = **grid;
        if (!stage.time.StepUntil([&] { return ThumbnailsInViewReady(view); }, 30))
            throw Failure(u"The first thumbnails did not come"_s);
        state.counters["gallery_open_ms"] = static_cast<double>(opening.nsecsElapsed()) / 1e6;
        if (view.property("count").toInt() != Photos)
            throw Failure(u"The grid does not show every photo"_s);
        const double residentBefore = Testing::ResidentMegabytes();

        // Each frame of the fling is paced here, so that its work alone is timed.
        stage.time.SetPaced(false);
        std::vector<double> frames;
        const double bottom = view.property("contentHeight").toDouble() - view.height();
        for (double y = 0; y < bottom; y += 4000.0 / FrameLoop::Instance().TargetFrameRate()) {
            view.setProperty("contentY", y);
            QElapsedTimer work;
            work.start();
            stage.time.Step();
            frames.push_back(static_cast<double>(work.nsecsElapsed()) / 1e6);
            if (frames.back() < frameMs)
                QThread::usleep(static_cast<unsigned long>((frameMs - frames.back()) * 1000));
        }
        stage.time.SetPaced(true);
        QElapsedTimer arrival;
        arrival.start();
        if (!stage.time.StepUntil([&] { return ThumbnailsInViewReady(view); }, 30))
            throw Failure(u"The last thumbnails did not come"_s);

        const auto late = std::ranges::count_if(frames, [&](double ms) { return ms > frameMs; });
        state.counters["gallery_longest_frame_ms"] = std::ranges::max(frames);
        state.counters["gallery_late_frames_percent"] =
            100.0 * static_cast<double>(late) / static_cast<double>(frames.size());
        state.counters["gallery_after_fling_ms"] = static_cast<double>(arrival.nsecsElapsed()) / 1e6;
        state.counters["gallery_rss_growth_mb"] = Testing::ResidentMegabytes() - residentBefore;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(GalleryScroll)->Iterations(1);

} // namespace
} // namespace Helvard::UI
