#pragma once

#include "app/AppController.h"
#include "platform/ui/Window.h"

#include <QSize>
#include <QStringList>

namespace Helvard::Shell {

/// How to start the app.
struct LaunchOptions {
    /// Empty for the system's place for this user.
    QString dataFolder;
    /// JSON that is laid over the built-in settings.
    QByteArray settings = "{}";
    QSize windowSize = UI::Window::PhoneSize;
    /// A film or a picture that stands in for the camera; empty for the real one.
    QString cameraFile;
    Setup setup = Setup::Release;
    /// A link to open once the app has started.
    QString link;
    /// When not empty, the user asked for this text instead of the app.
    QString answer;
};

/// Reads the command line, the program's name first, and the settings file that it names.
/// Throws `Failure` with one line for the user.
LaunchOptions ParseCommandLine(const QStringList& arguments);

} // namespace Helvard::Shell
