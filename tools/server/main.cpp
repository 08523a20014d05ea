/*
 * Runs the local back end as a console program. The command line becomes `BackendOptions`, a
 * `LocalBackend` answers on its own threads, and the main thread waits in Qt's event loop. A wrong
 * command line ends with code 2, a `Failure` while starting with code 1.
 */
#include "network/BackendSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/io/Files.h"
#include "server/LocalBackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace Helvard;

namespace {

const QCommandLineOption PortOption(u"port"_s, u"The port to listen on; 0 for any free one."_s, u"N"_s, u"3000"_s);
const QCommandLineOption InboxOption(u"inbox"_s, u"Where posted files go, in place of CATALOGUE_DIR/inbox."_s,
                                     u"DIR"_s);
const QCommandLineOption ConfigOption(u"config"_s, u"A settings file of the app, for its credentials."_s, u"FILE"_s);
const QCommandLineOption VerboseOption(u"verbose"_s, u"Prints a line for every request."_s);

// The back end calls this as its observer, on the thread that handles the request and before the
// answer is sent.
void Print(const Server::Exchange& exchange)
{
    std::printf("%d %s %s\n", exchange.status, exchange.request.isPost ? "POST" : "GET",
                qPrintable(exchange.request.target));
    // Output to a pipe or a file is buffered in blocks, so lines would otherwise show up late.
    std::fflush(stdout);
}

// Needs exactly one positional argument, which `main` checks first.
Server::BackendOptions OptionsFrom(const QCommandLineParser& parser)
{
    const QString folder = parser.positionalArguments().constFirst();
    if (!QDir(folder).exists())
        throw Failure(u"There is no folder "_s + folder);

    // Without a settings file an empty object takes its place, so the section below is read the
    // same way in both cases.
    const Settings settings(parser.isSet(ConfigOption)
                                ? Require(Files::Read(parser.value(ConfigOption)), "settings file")
                                : QByteArray("{}"));
    const auto backend = settings.Section<Networking::BackendSettings>(Networking::BackendSettings::SectionName);
    return {.catalogueFolder = folder,
            .inboxFolder = parser.isSet(InboxOption) ? parser.value(InboxOption) : QDir(folder).filePath(u"inbox"_s),
            .apiKey = backend.placeholderKey.toUtf8(),
            .apiSecret = backend.placeholderSecret.toUtf8(),
            .observer = parser.isSet(VerboseOption) ? Print : nullptr};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A back end for Helvard on this machine, for development."_s);
    parser.addHelpOption();
    parser.addOptions({PortOption, InboxOption, ConfigOption, VerboseOption});
    parser.addPositionalArgument(u"CATALOGUE_DIR"_s, u"The range to serve."_s);
    parser.process(application);
    bool isPort = false;
    // Fails for text, negative numbers and anything above 65535. The flag is needed because 0 is a
    // valid choice.
    const int port = parser.value(PortOption).toUShort(&isPort);
    if (!isPort || parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    Log::EchoToConsole(false);
    try {
        Server::LocalBackend backend(OptionsFrom(parser));
        // Prints the port that `Start` returns, as the option may have been 0.
        std::printf("Listening on http://127.0.0.1:%d/\n", backend.Start(port));
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const Failure& failure) {
        std::fprintf(stderr, "helvard-server: %s\n", failure.what());
        return 1;
    }
}
