/*
 * Turns the command line into `LaunchOptions`, or into a `Failure` with a message for the user.
 * Requests for help or the version are answered before any other value is looked at. The remaining
 * options are then checked one by one, and the settings file is read and parsed on trial, so that
 * bad input is refused before the app is built.
 */
#include "shell/LaunchOptions.h"

#include "platform/core/BuildInfo.h"
#include "platform/core/Settings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Helvard::Shell {
namespace {

constexpr int SmallestSide = 200;
/// Addresses, credentials and switches take a few kilobytes. Reading stops past this, which is refused.
constexpr qint64 MaximumSettingsBytes = 1 << 20;

// Accepts sides from 200 to 9999. Text that does not match leaves both captures empty, which
// convert to 0 and fail the same check as a small size: "390x844" passes, while "199x844" and
// "12000x800" are refused.
QSize ParseSize(const QString& text)
{
    const auto match = QRegularExpression(uR"(^(\d{1,4})x(\d{1,4})$)"_s).match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < SmallestSide || size.height() < SmallestSide)
        throw Failure(u"\"%1\" is not a window size such as 390x844"_s.arg(text));
    return size;
}

/// At most one byte more than `MaximumSettingsBytes`, also from a device or a pipe that never ends.
std::optional<QByteArray> ReadAtMostTheLimit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The extra byte tells a file of exactly the limit, 1048576 bytes, which is accepted, from a
    // longer one.
    QByteArray content = file.read(MaximumSettingsBytes + 1);
    // A failed read can look like a short or empty file, so only the error state tells them apart.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

QByteArray ReadSettings(const QString& path)
{
    const std::optional<QByteArray> json = ReadAtMostTheLimit(path);
    if (!json)
        throw Failure(u"The settings file %1 cannot be read"_s.arg(path));
    if (json->size() > MaximumSettingsBytes)
        throw Failure(u"The settings file %1 is larger than %2 kB"_s.arg(path).arg(MaximumSettingsBytes / 1024));
    // The trial object is thrown away: it is built only so that malformed JSON fails here, where
    // the file's path is known. The caller gets the bytes as they were read.
    try {
        const Settings trial(*json);
    } catch (const Json::ParseError&) {
        // The parser's own message quotes the file, which holds credentials.
        throw Failure(u"The settings file %1 is not a JSON object of sections"_s.arg(path));
    }
    return *json;
}

} // namespace

LaunchOptions ParseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption data(u"data-dir"_s, u"Keep designs, settings and caches in DIR."_s, u"DIR"_s);
    const QCommandLineOption config(u"config"_s, u"Lay FILE over the built-in settings."_s, u"FILE"_s);
    const QCommandLineOption size(u"size"_s, u"Window size: 390x844 is a phone, 820x1180 a tablet."_s, u"WxH"_s);
    const QCommandLineOption camera(u"camera"_s, u"Use a film or a picture as the camera."_s, u"FILE"_s);
    const QCommandLineOption development(u"development"_s, u"Show the developer tools."_s);
    const QCommandLineOption host(u"development-host"_s, u"As --development, and simulate what needs a device."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version(u"version"_s, u"Show the version."_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Design the interior of an elevator car."_s);
    parser.addOptions({data, config, size, camera, development, host, help, version});
    parser.addPositionalArgument(u"LINK"_s, u"A link to a design to open."_s, u"[LINK]"_s);
    // `parse` reports an error and returns, where `process` would print it and end the program
    // itself.
    if (!parser.parse(arguments))
        throw Failure(parser.errorText() + u" Try --help."_s);
    // The first line of Qt's help text names the executable as it was called. It is cut off and
    // replaced by a fixed usage line.
    if (parser.isSet(help))
        return {.answer = u"Usage: helvard [options] [LINK]\n"_s + parser.helpText().section(u'\n', 1).trimmed()};
    if (parser.isSet(version))
        return {.answer = u"helvard "_s + BuildInfo::Version()};
    if (parser.positionalArguments().size() > 1)
        throw Failure(u"Only one link can be opened. Try --help."_s);

    // Options that were not given yield empty strings, and so does a missing link, which is what
    // `LaunchOptions` expects for its defaults. An option given twice counts with its last value.
    LaunchOptions options{.dataFolder = parser.value(data),
                          .cameraFile = parser.value(camera),
                          .link = parser.positionalArguments().value(0)};
    // An empty name stands for the real camera, so the file is checked only if the option was
    // given.
    if (parser.isSet(camera) && !QFileInfo(options.cameraFile).isReadable())
        throw Failure(u"The camera file %1 cannot be read"_s.arg(options.cameraFile));
    if (parser.isSet(config))
        options.settings = ReadSettings(parser.value(config));
    if (parser.isSet(size))
        options.windowSize = ParseSize(parser.value(size));
    // With both switches the host wins, since it includes what `--development` does.
    if (parser.isSet(development) || parser.isSet(host))
        options.setup = parser.isSet(host) ? Setup::DevelopmentHost : Setup::Development;
    return options;
}

} // namespace Helvard::Shell
