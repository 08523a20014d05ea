/*
 * Walks a parsed product document and reports, with the path of each hit, the given keys that hold
 * something other than an array. EntriesOf steps down one list at a time and builds the paths, and
 * FindNonArrays tests the keys on the entries it is given. The two public functions differ in the
 * list they reach: the meshes inside the models, or the top-level materials.
 */
#include "data/reference/JsonChecks.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace Helvard::Data::DataUtility {
namespace {

/// A value of the document, and where it stands, such as "models[0].meshes[2]".
struct Entry {
    // Points into the parsed document, so an entry must not outlive it.
    const Json::Document* value;
    QString path;

    QString PathOf(const QString& key) const { return path.isEmpty() ? key : path + u'.' + key; }
};

/// None when `parent` has no list under that key.
std::vector<Entry> EntriesOf(const Entry& parent, const QString& key)
{
    std::vector<Entry> entries;
    const auto list = parent.value->find(key.toStdString());
    if (list == parent.value->end() || !list->is_array())
        return entries;
    // The size is read before the insertion and so is the index: the second mesh of the first
    // model gets "models[0].meshes[1]".
    for (const Json::Document& value : *list)
        entries.push_back({&value, parent.PathOf(key) + u"[%1]"_s.arg(entries.size())});
    return entries;
}

QStringList FindNonArrays(const std::vector<Entry>& entries, const QStringList& keys)
{
    QStringList messages;
    for (const Entry& entry : entries) {
        for (const QString& key : keys) {
            const auto value = entry.value->find(key.toStdString());
            // An absent key passes, while an explicit null is reported, since it is not an array.
            if (value == entry.value->end() || value->is_array())
                continue;
            messages << u"NON-ARRAY FOUND AT %1 with value %2 parent: %3"_s.arg(
                entry.PathOf(key), QString::fromStdString(value->dump()), QString::fromStdString(entry.value->dump()));
        }
    }
    return messages;
}

} // namespace

QStringList FindNonArrayComponentsFromJson(const QByteArray& json, const QStringList& keys)
{
    Log::Info(u"Checking for non array components"_s);
    const Json::Document document = Json::ParseDocument(json);
    QStringList messages;
    for (const Entry& model : EntriesOf({&document, {}}, u"models"_s))
        messages << FindNonArrays(EntriesOf(model, u"meshes"_s), keys);
    return messages;
}

QStringList FindNonArrayMaterialsFromJson(const QByteArray& json, const QStringList& keys)
{
    Log::Info(u"Checking for non array materials"_s);
    const Json::Document document = Json::ParseDocument(json);
    return FindNonArrays(EntriesOf({&document, {}}, u"materials"_s), keys);
}

} // namespace Helvard::Data::DataUtility
