/*
 * Command-line entry that writes the sample catalogue into one folder. The options each select a
 * part, the parts are written in a fixed order, and the exit code tells a script how it went: 0
 * for success, 1 for an exception, 2 for wrong arguments.
 */
#include "film/Film.h"
#include "sample/CatalogueWriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace Helvard;
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(HELVARD_VERSION));

    const QCommandLineOption referenceOnly(u"reference-only"_s, u"Write only reference data, lists and texts."_s);
    const QCommandLineOption productsOnly(u"products-only"_s, u"Write only products, rules and content."_s);
    const QCommandLineOption filmOnly(u"film-only"_s, u"Write only the film for the app's --camera option."_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes the sample catalogue that helvard-server serves."_s);
    parser.addHelpOption();
    parser.addOptions({referenceOnly, productsOnly, filmOnly});
    parser.addPositionalArgument(u"OUT_DIR"_s, u"The catalogue folder."_s);
    parser.process(application);
    // An empty folder name is refused as well, since paths built on it would not lead into a
    // catalogue folder. showHelp ends the process.
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty())
        parser.showHelp(2);

    try {
        const QString sources = QStringLiteral(HELVARD_SOURCE_DIR);
        const QString folder = parser.positionalArguments().first();
        // Built whichever part is asked for, so an exception here also stops a run that only
        // writes the film.
        const Sample::Range range(sources + u"/tools/sample/data"_s);
        // No option means everything; several options together write each part that they name.
        const bool all = parser.optionNames().isEmpty();
        if (all || parser.isSet(referenceOnly))
            Sample::WriteReference(range, sources + u"/resources"_s, folder);
        if (all || parser.isSet(productsOnly))
            Sample::WriteProducts(range, folder);
        if (all || parser.isSet(filmOnly))
            Film::Write(folder);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
