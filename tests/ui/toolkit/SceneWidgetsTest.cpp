/*
 * Covers widgets that fill or accompany a scene: a video player, a page carousel, a sliding card,
 * one-time notices and a joystick, and loads every QML file of the toolkit once. The helpers at
 * the top assemble a short video in memory, so the player has a real file to open. The gestures go
 * through the simulated window, but the video is awaited in real time because it is decoded
 * outside the simulated clock.
 */
#include "support/WidgetStage.h"
#include "ui/toolkit/scene/BetterRawImageVideoPlayer.h"
#include "ui/toolkit/scene/OneTimeNotices.h"
#include "ui/toolkit/scene/PointerWidgets.h"
#include "ui/toolkit/scene/SavedDesignSlider.h"
#include "ui/toolkit/scene/UIThemePagesScript.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

class SceneWidgets : public testing::Test, protected Testing::WidgetStage {};

// Writes each word as four bytes, lowest first, the order RIFF files use. The array grows before
// the write, which fills the four new bytes at its end.
QByteArray Words(std::initializer_list<quint32> words)
{
    QByteArray bytes;
    for (const quint32 word : words) {
        bytes.resize(bytes.size() + 4);
        qToLittleEndian(word, bytes.end() - 4);
    }
    return bytes;
}

// The size leaves out the padding: a body of 5 bytes is stored with size 5 and followed by one
// zero byte, since the next chunk must begin at an even offset.
QByteArray Chunk(const QByteArray& tag, const QByteArray& body)
{
    return tag + Words({static_cast<quint32>(body.size())}) + body + QByteArray(body.size() % 2, '\0');
}

/// An AVI file of five seconds, in one colour.
QByteArray Video(const QColor& color)
{
    QImage frame(64, 64, QImage::Format_RGB32);
    frame.fill(color);
    QBuffer jpeg;
    frame.save(&jpeg, "JPEG");
    // Rate 10 over scale 1 with 50 frames gives the five seconds. In the format, `24 << 16 | 1`
    // packs two 16-bit fields into one word, 1 plane first and then 24 bits per pixel.
    const QByteArray stream = Chunk("strh", "vidsMJPG" + Words({0, 0, 0, 1, 10, 0, 50, 0, 0, 0, 0, 0})) +
                              Chunk("strf", Words({40, 64, 64, 24 << 16 | 1}) + "MJPG" + Words({0, 0, 0, 0, 0}));
    // States the same timing again, as 100,000 microseconds per frame and 50 frames, so a change
    // of length or rate has to be made in both headers and in the repeat count below.
    const QByteArray header = Chunk("avih", Words({100'000, 0, 0, 0, 50, 0, 1, 0, 64, 64, 0, 0, 0, 0}));
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + header + Chunk("LIST", "strl" + stream)) +
                             Chunk("LIST", "movi" + Chunk("00dc", jpeg.data()).repeated(50)));
}

TEST_F(SceneWidgets, EveryFileOfTheToolkitCompiles)
{
    const QFileInfoList files = QDir(u":/qml/Helvard/Toolkit"_s).entryInfoList({u"*.qml"_s});
    // Without this the loop would pass on an empty list and check nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_NO_THROW(window.LoadTemplate(u"Helvard.Toolkit"_s, file.baseName()));
}

TEST_F(SceneWidgets, TheVideoPlayerPlaysAFile)
{
    QFile file(temporary.filePath(u"clip.avi"_s));
    // Flushed because the player opens the file by its path while this handle is still open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Video(Qt::blue)) > 0 && file.flush());
    Open("Rectangle { anchors.fill: parent } BetterRawImageVideoPlayer { width: 200; height: 200; source: '" +
         QUrl::fromLocalFile(file.fileName()).toEncoded() + "' }");
    auto& player = Get<BetterRawImageVideoPlayer>();
    EXPECT_EQ(ColorOf(player), QColor(Qt::white));

    // Until this call the white rectangle shows through the player. The colour limits leave room
    // for JPEG loss.
    player.ShowVideo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ColorOf(player).red() < 40 && ColorOf(player).blue() > 200; }, 20'000));
}

TEST_F(SceneWidgets, TheCarouselTurnsAfterHalfAPagesSwipe)
{
    Open(R"(component Leaf: Item { anchors.fill: parent; Flickable { objectName: "Content" }
                Item { objectName: "Background Mask"; Item { objectName: "Background Image" } } }
            UIThemePagesScript { anchors.fill: parent; dotRow: dots; dotPrototype: Rectangle {}
                Leaf { objectName: "first" } Leaf { objectName: "second" } Row { id: dots } })");
    auto& carousel = Get<UIThemePagesScript>();
    carousel.Initialize();
    // Each swipe starts from the page the last one left, so the order of the pairs matters. A
    // swipe of 60 falls back and one of 80 turns the page, while swipes beyond the first or last
    // page change nothing.
    for (const auto& [swipe, page] : {std::pair{-100, 0}, {60, 0}, {80, 1}, {100, 1}, {-80, 0}}) {
        ui.Drag({200, 300}, {200.0 - swipe, 300});
        time.Advance(1.5);
        EXPECT_EQ(carousel.PageIndex(), page) << swipe;
        EXPECT_EQ(Get(u"second"_s).opacity(), page);
    }
}

TEST_F(SceneWidgets, ASavedDesignCardOpensPastHalfItsHeight)
{
    Open("SavedDesignSlider { width: 390; height: 120 }");
    // Half the height is 60: a swipe of 45 springs back to 0, and one of 90 opens the card by its
    // full height of 120.
    for (const auto& [swipe, x] : {std::pair{45, 0}, {90, -120}}) {
        ui.Drag({200, 60}, {200.0 - swipe, 60});
        ui.Settle();
        EXPECT_EQ(Get<SavedDesignSlider>().x(), x);
    }
}

TEST_F(SceneWidgets, TheInstructionsAppearOnceForEachInstallation)
{
    const QByteArray layer = R"(Item { objectName: "help"; InstructionsLayer { width: 99; height: 99 } })";
    Open(layer);
    Get<InstructionsLayer>().ShowInstructions();
    ui.Tap(Get<InstructionsLayer>());
    EXPECT_FALSE(ui.Shows(u"help"_s));

    // A new scene with a new layer still stays hidden, so what was shown is remembered outside the
    // scene.
    Open(layer);
    Get<InstructionsLayer>().ShowInstructions();
    EXPECT_FALSE(ui.Shows(u"help"_s));
}

TEST_F(SceneWidgets, TheLegalNoticeIsUnderstoodOnlyWithItsBoxTicked)
{
    Open(R"(LegalNoticeHandler { agreeToggle: box; continueButton: next; closeButton: shut
                Column { width: 390; CheckRow { id: box; text: "Agree" } PrimaryButton { id: next; text: "Next" }
                         TextButton { id: shut } } })");
    // With the box unticked, the press on Next stores nothing. After ticking it, the same button
    // stores 1 and closes the notice.
    ui.TapAt(ui.CentreOf(ui.Find(u"Next"_s)));
    EXPECT_FALSE(preferences.HasKey(u"LegalAgreementUnderstood"_s));
    ui.Tap(u"Agree"_s);
    ui.Tap(u"Next"_s);
    EXPECT_EQ(preferences.GetInt(u"LegalAgreementUnderstood"_s), 1);
    EXPECT_FALSE(ui.Shows(u"Next"_s));
}

TEST_F(SceneWidgets, TheJoystickStaysWithinItsCircleAndSpringsBack)
{
    Open("VirtualJoystick {}");
    auto& joystick = Get<VirtualJoystick>();
    QVector3D farthest;
    // The stick has sprung back by the time Drag returns, so the vector is sampled in every frame
    // and the longest one kept.
    Connect(&loop, &FrameLoop::LateUpdate, &joystick, [&] {
        if (joystick.InputVector().length() > farthest.length())
            farthest = joystick.InputVector();
    });
    // A pull of 240 downwards is cut to length 1, and down on the screen means negative z.
    ui.Drag({60, 60}, {60, 300});
    EXPECT_EQ(farthest, QVector3D(0, 0, -1));
    EXPECT_TRUE(joystick.InputVector().isNull());
}

} // namespace
} // namespace Helvard::UI
