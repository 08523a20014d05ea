// helvard-translations SOURCE_FOLDER... OUTPUT_FOLDER: makes the app's built-in translation documents and language
// list.

#include "translations/TranslationTable.h"

#include <QDir>
#include <QSaveFile>

#include <iostream>
#include <stdexcept>

namespace {

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed write
// leaves the previous document intact. mkpath comes first because that temporary file needs the
// folder to exist.
void Write(const QDir& folder, const QString& name, const QByteArray& content)
{
    QSaveFile file(folder.filePath(name + ".json"));
    if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace Helvard::Translation;
    if (argc < 3) {
        std::cerr << "Usage: helvard-translations SOURCE_FOLDER... OUTPUT_FOLDER\n";
        return 2;
    }

    try {
        TranslationTable table;
        table.AddCountryNames();
        // The last argument is the output folder: with argc 4, sources are 1 and 2.
        for (int source = 1; source + 1 < argc; ++source)
            table.AddFolder(QFile::decodeName(argv[source]));

        const QDir output(QFile::decodeName(argv[argc - 1]));
        // Writing starts only after every source has loaded, so a duplicate key or missing
        // language leaves the output untouched.
        Write(output, "translations", table.SavedLanguageList());
        for (const Language& language : Languages)
            Write(output, language.code, table.Document(language.code));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
