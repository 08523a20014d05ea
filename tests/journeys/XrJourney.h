/*
 * A journey's steps from the design screen into AR or VR and back, with a film file in place of a
 * real camera. OpenCar comes first. From the mode choice, PlaceCar goes through ChooseMode and
 * WaitForSurface to the start button, while ChooseMode and WaitForStereo serve a stereo mode.
 * ExpectDesignScreen checks that everything was switched back.
 */
#pragma once

#include "WallEditing.h"

#include "app/views/ViewController.h"
#include "film/Film.h"
#include "platform/device/ar/ArCamera.h"
#include "scene/SceneManager.h"
#include "scene/ar/ARManager.h"
#include "scene/camera/CameraController.h"
#include "scene/vr/VRManager.h"
#include "ui/toolkit/buttons/Pressable.h"

#include <QDir>

#include <gmock/gmock.h>

namespace Helvard::Testing {

/// A journey with the sample film for a camera.
class XrJourney : public WallEditing {
protected:
    // Set on construction, so that the film is in place before OpenCar starts the app.
    XrJourney() { options.cameraFile = QDir(SampleFolder()).filePath(Film::FileName); }

    // Runs after the test body, so a problem logged at any point fails the test even if its own
    // expectations held.
    void TearDown() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }

    static Controllers::ARManager& Ar() { return Controllers::ARManager::Instance(); }
    static Controllers::VRManager& Vr() { return Controllers::VRManager::Instance(); }

    void OpenCar()
    {
        StartAtHome({}, R"({"developmentLog": {"showInEditor": false}})");
        OpenPredesign(u"altavo-500"_s, u"N104"_s);
    }

    bool IsAvailable(const QString& button) const
    {
        // A cast to a reference throws if the element is not a Pressable, so a wrong name is not
        // taken for an unavailable button.
        return dynamic_cast<UI::Pressable&>(ui.Find(button)).IsAvailable();
    }

    /// From the mode choice, and past the instructions if they show.
    void ChooseMode(const QString& modeButton)
    {
        if (ui.Shows(u"instructions"_s))
            ui.Tap(u"instructions"_s);
        ui.Tap(modeButton);
    }

    // The start button's availability stands for the surface; with false this waits until the
    // surface is lost.
    void WaitForSurface(bool found = true)
    {
        ui.WaitUntil(
            "the surface", [&] { return IsAvailable(u"arView/startButton"_s) == found; }, 30);
    }

    void PlaceCar(const QString& modeButton)
    {
        ChooseMode(modeButton);
        WaitForSurface();
        ui.Tap(u"arView/startButton"_s);
    }

    void WaitForStereo()
    {
        ui.WaitFor(u"stereoOverlay"_s);
        time.Advance(1.1);
    }

    /// The orbit camera alone is on, and the back key reaches the design screen.
    void ExpectDesignScreen()
    {
        EXPECT_EQ(CurrentState(), StateType::Design);
        EXPECT_TRUE(Controllers::CameraController::Instance().CameraActive());
        // Addresses are compared, as it has to be the very same camera and not an equal one.
        EXPECT_EQ(&SceneManager::Instance().CurrentCamera(), &Controllers::CameraController::Instance().MainCamera());
        EXPECT_TRUE(SceneManager::Instance().MeshRoot().IsActive());
        EXPECT_FALSE(Ar().ArCamera().enabled);
        EXPECT_FALSE(Vr().VrActive());
        EXPECT_FALSE(ui.Shows(u"arView"_s) || ui.Shows(u"vrEntryView"_s) || ui.Shows(u"stereoOverlay"_s));
        EXPECT_TRUE(ui.Shows(u"designView/editButton"_s));
        EXPECT_EQ(UI::ViewController::Instance().CurrentView(), &ui.Find(u"designView"_s));
    }
};

} // namespace Helvard::Testing
