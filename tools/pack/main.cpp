/*
 * Checks the command line, hands the two folders to `PackFolder` and prints a line for each
 * package, with exit code 0 for success, 1 for a failure and 2 for wrong arguments.
 */
#include "pack/Packer.h"
#include "platform/core/Failure.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Helvard;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes the content packages and their catalogue from a folder."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"CONTENT_DIR"_s, u"The models, textures and pictures."_s);
    parser.addPositionalArgument(u"PACKAGES_DIR"_s, u"Receives the catalogue, and a package for each sub-folder."_s);
    parser.process(application);
    const QStringList folders = parser.positionalArguments();
    // `showHelp` ends the process, so both folders exist as arguments from here on.
    if (folders.size() != 2)
        parser.showHelp(2);

    try {
        const auto catalogue = Pack::PackFolder(folders[0], folders[1]);
        for (const Packages::PackageEntry& package : catalogue.Entries())
            std::printf("%s: %lld files, %lld bytes\n", qPrintable(package.name), package.keys.size(), package.size);
        return 0;
    } catch (const Failure& failure) {
        // Errors go to stderr, which keeps the package list on stdout free for other programs to
        // read.
        std::fprintf(stderr, "helvard-pack: %s\n", failure.what());
        return 1;
    }
}
