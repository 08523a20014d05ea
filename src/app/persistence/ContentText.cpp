#include "app/persistence/ContentText.h"

#include "platform/core/Log.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"

namespace Helvard::Controllers {

QByteArray LoadContentText(const QString& path)
{
    const QString key = Packages::KeyPrefix + (path.startsWith(u'/') ? path.mid(1) : path);
    Packages::ContentStore* store = Packages::ContentStore::Find();
    QByteArray text = store ? store->Load(key).value_or(QByteArray()) : QByteArray();
    if (text.isEmpty())
        Log::Error(u"Failed to read "_s + path);
    return text;
}

} // namespace Helvard::Controllers
