/*
 * Checks the components and then the materials of the same text, and joins the messages in that
 * order. The log line is written only when neither check throws.
 */
#include "shell/developer/JsonValidator.h"

#include "data/reference/JsonChecks.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Helvard::Utilities::JsonValidator {

QStringList ValidateProduct(const QByteArray& json, const QStringList& keys)
{
    QStringList messages = Data::DataUtility::FindNonArrayComponentsFromJson(json, keys);
    messages << Data::DataUtility::FindNonArrayMaterialsFromJson(json, keys);
    Log::Info(u"Checked json "_s + QString::fromUtf8(json));
    return messages;
}

} // namespace Helvard::Utilities::JsonValidator
