#include "sample/documents/Documents.h"

namespace Helvard::Sample {

std::map<QString, Document> RuleFiles(const Range& range)
{
    const Document source = ReadDataFile(range.dataFolder + u"/rules.json"_s);
    Document common = source.at("shared");
    // Rules see only finish ids, so the groups they speak of are spelled out from the library.
    for (const auto& [name, selectors] : source.at("finishGroups").items())
        common[name] = range.finishes.Ids(ToRecord<QStringList>(selectors));

    std::map<QString, Document> files;
    for (const auto& [release, own] : source.at("releases").items()) {
        Document shared = common;
        shared.update(own);
        files[QString::fromStdString(release)] = Expanded(source.at("rules"), shared);
    }
    return files;
}

} // namespace Helvard::Sample
