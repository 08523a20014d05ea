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
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes the sample catalogue that helvard-server serves."_s);
    parser.addHelpOption();
    parser.addOptions({referenceOnly, productsOnly});
    parser.addPositionalArgument(u"OUT_DIR"_s, u"The catalogue folder."_s);
    parser.process(application);
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty())
        parser.showHelp(2);

    try {
        const QString sources = QStringLiteral(HELVARD_SOURCE_DIR);
        const QString folder = parser.positionalArguments().first();
        const Sample::Range range(sources + u"/tools/sample/data"_s);
        if (!parser.isSet(productsOnly))
            Sample::WriteReference(range, sources + u"/resources"_s, folder);
        if (!parser.isSet(referenceOnly))
            Sample::WriteProducts(range, folder);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
