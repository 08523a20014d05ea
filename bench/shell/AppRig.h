#pragma once

#include "shell/Application.h"
#include "support/TestBackend.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"

#include <QTemporaryDir>

#include <optional>

namespace Helvard::Testing {

/// The real app in a real window, against the local back end with the sample catalogue, used as a returning user in
/// Germany uses it. Every `Start` is a new run on the same data folder, so all but the first find the content cached.
/// The back end runs in this process too, and forgets what it was asked at every `Leave`.
class AppRig {
public:
    AppRig();

    /// Ends a running app, and starts one and opens its window.
    void Launch();
    /// `Launch`, then waits for the home screen and the content.
    void Start();
    /// From the home screen to the shape screen of the predesign "tide".
    void ChoosePredesign();
    /// Milliseconds of real time that a design took to open.
    struct Opening {
        /// From the press of the start button to the end of the first frame on screen that shows the car, with nothing
        /// over it.
        double untilShown = 0;
        /// The longest time on the way from the beginning of one frame to that of the next.
        double longestFrame = 0;
    };
    /// From the shape screen to the car.
    Opening StartDesigning(double timeoutSeconds = 120);
    /// From the car to the door editor, where it picks the finish, and back.
    void FinishDoor(const QString& finishId);
    /// From the car to the home screen, through the prompt that leaving opens.
    void Leave();

    TestBackend backend{SampleFolder()};
    QTemporaryDir temporary;
    VirtualTime time;
    UiDriver ui{time};

private:
    void WaitForCar(double timeoutSeconds = 120);

    Shell::LaunchOptions m_options;
    std::optional<Shell::Application> m_application;
};

} // namespace Helvard::Testing
