/*
 * Reads texts from the ContentStore under a key that KeyOf makes from the path. FetchContentText
 * waits for a text that is not at hand, then goes through LoadContentText, so a failure ends alike
 * in both: an error line and an empty text.
 */
#include "app/persistence/ContentText.h"

#include "platform/core/Log.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"

namespace Helvard::Controllers {
namespace {

QString KeyOf(const QString& path)
{
    return Packages::KeyPrefix + (path.startsWith(u'/') ? path.mid(1) : path);
}

} // namespace

QByteArray LoadContentText(const QString& path)
{
    Packages::ContentStore* store = Packages::ContentStore::Find();
    QByteArray text = store ? store->Load(KeyOf(path)).value_or(QByteArray()) : QByteArray();
    if (text.isEmpty())
        Log::Error(u"Failed to read "_s + path);
    return text;
}

Routine FetchContentText(QString path, QByteArray& text)
{
    const QString key = KeyOf(path);
    if (Packages::ContentStore* store = Packages::ContentStore::Find(); store && !store->IsAtHand(key)) {
        bool fetched = false;
        // The outcome needs no check here: after a failed fetch the load below finds no text and
        // logs it.
        co_await store->Fetch(key, fetched);
    }
    text = LoadContentText(path);
}

} // namespace Helvard::Controllers
