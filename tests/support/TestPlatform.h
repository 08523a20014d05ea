#pragma once

#include "platform/core/FrameLoop.h"
#include "platform/core/Settings.h"
#include "platform/io/AppFolders.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/VirtualTime.h"

#include <QTemporaryDir>

namespace Helvard::Testing {

/// The platform's services on a virtual clock and a fresh data folder. Declare it before the controllers under test.
struct TestPlatform {
    /// `settingsJson` is laid over the built-in settings.
    explicit TestPlatform(const QByteArray& settingsJson = "{}") : settings(settingsJson) {}

    LogCapture log;
    VirtualTime time;
    FrameLoop loop{time};
    Settings settings;
    QTemporaryDir temporary;
    AppFolders folders{temporary.filePath(u"data"_s)};
    Preferences preferences{folders.Data()};
    HttpClient http;
};

} // namespace Helvard::Testing
