/*
 * Converts the stored numbers of a rail run to metres, with a checked index, and to text.
 */
#include "rules/questions/RuleAnswers.h"

#include "platform/core/Failure.h"
#include "rules/jsonlogic/Conversions.h"

namespace Helvard::Data {

float RailData::GetSceneValue(int index) const
{
    // SceneLastEntry asks for -1 when there are no entries, and that is caught here.
    if (index < 0 || index >= Entries())
        throw Failure(u"The rail run %1 has no entry %2"_s.arg(ToString(), QString::number(index)));
    return rawData[static_cast<std::size_t>(index)] / 100;
}

QString RailData::ToString() const
{
    using JsonLogic::TextForm;
    return u"%1<->%2 | %3 | %4"_s.arg(TextForm(start), TextForm(end), TextForm(height), TextForm(depth));
}

} // namespace Helvard::Data
