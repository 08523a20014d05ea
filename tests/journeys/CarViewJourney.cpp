#include "CarEditing.h"
#include "app/services/OverlayController.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/ui/Window.h"
#include "scene/SceneManager.h"
#include "support/DesignSteps.h"

#include <gmock/gmock.h>

#include <functional>

namespace Helvard::Testing {
namespace {

using testing::IsEmpty;

bool IsOverlaid()
{
    return Controllers::OverlayController::Instance().IsShown(Controllers::OverlayType::DesignViewTransition);
}

/// Whether the 3D view shows the car's shadow without the car. Seen from the front, the car stands in the middle of
/// the window, on the row of its edge where the backdrop shows; the shadow lies on the ground below it, above the
/// buttons.
bool ShowsShadowAlone(const QImage& picture, int buttonsTop)
{
    const int middle = picture.height() / 2;
    const QRgb backdrop = picture.pixel(2, middle);
    if (picture.pixel(picture.width() / 2, middle) != backdrop)
        return false;
    for (int y = middle; y < buttonsTop - 16; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != backdrop)
                return true;
        }
    }
    return false;
}

class CarViewJourney : public CarEditing {};

TEST_F(CarViewJourney, TheCarAndItsShadowComeIntoViewTogether)
{
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"by a link", [&] { OpenLink(u"https://helvard.example/#/edit/FIN/altavo-500/U204"_s); }},
        {"from the products",
         [&] {
             ui.Tap(u"existingBuildingEntry"_s);
             ui.Tap(u"full-replacement/altavo-500"_s);
             ui.Tap(u"blankDesignButton"_s);
             ui.Tap(u"startButton"_s);
         }},
    };
    for (const auto& [road, open] : roads) {
        StartAtHome();
        int framesInView = 0;
        int framesWithShadowAlone = 0;
        // Each frame as it is shown, also those that pass while the driver presses.
        const auto watch = Connect(&FrameLoop::Instance(), &FrameLoop::FrameStarted, &FrameLoop::Instance(), [&] {
            if (CurrentState() != StateType::Design || IsOverlaid())
                return;
            ++framesInView;
            const int buttonsTop = qFloor(ui.Find(u"designView/editButton"_s).mapToScene({0, 0}).y());
            framesWithShadowAlone += ShowsShadowAlone(UI::Window::Instance().grabWindow(), buttonsTop) ? 1 : 0;
        });
        open();
        WaitForState(StateType::Design);
        WaitForCar();
        QObject::disconnect(watch);
        EXPECT_GT(framesInView, 0) << road;
        EXPECT_EQ(framesWithShadowAlone, 0) << road;
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing
