/*
 * Converts the loosely typed results of the rules into the typed answers that the questions
 * return. Most readers take the outer list through ItemsOrNothing, which forgives a result that is
 * no list, and check nested entries with RequireList, which throws. Numbers and texts are then
 * filtered out by kind, so what the rules return in excess is dropped rather than reported. Spans
 * handed between the helpers point into the answer, which must outlive them.
 */
#include "rules/questions/AnswerReaders.h"

#include "data/constants/ComponentIds.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/jsonlogic/Conversions.h"

#include <span>

using JsonLogic::Value;

namespace Helvard::Data::AnswerReaders {
namespace {

/// Centimetres above the floor.
constexpr float HandrailHeight = 87;

[[noreturn]] void ThrowMalformed(const Value& value, QStringView what)
{
    throw Failure(u"The rules gave a malformed %1: %2"_s.arg(what, value.IsNull() ? u"null"_s : TextForm(value)));
}

// Any value that is not a list takes the error path, null or not; an empty list is a valid answer
// and is not logged.
std::span<const Value> ItemsOrNothing(const Value& answer, QStringView ruleName)
{
    if (const JsonLogic::List* list = answer.IfList())
        return list->items;
    Log::Error(u"Got null evaluation for %1 rule"_s.arg(ruleName));
    return {};
}

/// A float is no number here: it can only be a length of the data object that the rule handed straight back.
std::vector<float> NumbersAmong(std::span<const Value> items)
{
    std::vector<float> numbers;
    for (const Value& item : items) {
        // Skipped items close the gap, so later numbers move forward: 10, null, 30 becomes 10, 30.
        if (item.IfDouble() || item.IfInteger())
            numbers.push_back(static_cast<float>(ToNumber(item)));
    }
    return numbers;
}

QStringList TextsAmong(std::span<const Value> items)
{
    QStringList texts;
    for (const Value& item : items) {
        if (const QString* text = item.IfText())
            texts.append(*text);
    }
    return texts;
}

std::vector<float> RunNumbers(const Value& run, std::size_t minimumCount, QStringView what)
{
    std::vector<float> numbers = NumbersAmong(RequireList(run, minimumCount, what));
    // The list's length alone is not enough, because filtering can shorten it: a text and a 5 pass
    // a minimum of 2 as items but leave one number, which throws.
    if (numbers.size() < minimumCount)
        ThrowMalformed(run, what);
    return numbers;
}

} // namespace

QString ReadLaminateList(const Value& answer)
{
    // Both true and false read as Gap; a text names the list component, and anything else gives a
    // null string.
    return answer.IfBoolean() ? DataConstants::GapAndTrim::Gap : TextOrNull(answer);
}

std::vector<float> ReadWallPanelPositions(const Value& answer)
{
    return NumbersAmong(ItemsOrNothing(answer, u"wall panel"));
}

QStringList ReadCopPositions(const Value& answer)
{
    QStringList positions;
    for (const Value& position : ItemsOrNothing(answer, u"COP position")) {
        // Nulls are dropped, while other kinds are kept in their text form, so a number also
        // becomes a position.
        if (!position.IsNull())
            positions.append(TextForm(position));
    }
    return positions;
}

std::vector<RailData> ReadHandrailRuns(const Value& answer)
{
    std::vector<RailData> runs;
    for (const Value& run : ItemsOrNothing(answer, u"handrail length")) {
        const std::vector<float> numbers = RunNumbers(run, 2, u"handrail run");
        // The rule gives start and end first and the second section after them: 10, 90, 100, 150
        // becomes start 10, end 90, start2 100, end2 150. Missing third and fourth numbers read as
        // 0, and rawData keeps the whole run.
        runs.push_back({.start = numbers[0],
                        .start2 = numbers.size() > 2 ? numbers[2] : 0,
                        .end = numbers[1],
                        .end2 = numbers.size() > 3 ? numbers[3] : 0,
                        .height = HandrailHeight,
                        .rawData = numbers});
    }
    return runs;
}

std::vector<RailData> ReadBufferRailRuns(const Value& answer)
{
    std::vector<RailData> runs;
    for (const Value& run : ItemsOrNothing(answer, u"buffer rail length")) {
        const std::vector<float> numbers = RunNumbers(run, 3, u"buffer rail run");
        // Here the third number is the height, not a second start, so a run needs all three.
        runs.push_back({.start = numbers[0], .end = numbers[1], .height = numbers[2]});
    }
    return runs;
}

AccessoryData ReadAccessories(const Value& answer)
{
    // No lenient path here: an answer that is not a list of at least two throws. A minimum of 0
    // for the inner lists allows them to be empty but still demands lists.
    const std::span<const Value> lists = RequireList(answer, 2, u"accessory answer");
    return {.mandatoryAccessories = TextsAmong(RequireList(lists[0], 0, u"list of mandatory accessories")),
            .disabledAccessories = TextsAmong(RequireList(lists[1], 0, u"list of disabled accessories"))};
}

std::vector<DisplayColorsPair> ReadDisplayOptions(const Value& answer)
{
    const JsonLogic::List* entries = answer.IfList();
    // Returns an empty answer without logging, unlike the readers that use ItemsOrNothing.
    if (!entries)
        return {};
    std::vector<DisplayColorsPair> options;
    for (const Value& entry : entries->items) {
        const std::span<const Value> pair = RequireList(entry, 2, u"display option");
        QStringList colors;
        for (const Value& color : RequireList(pair[1], 0, u"list of display colours"))
            colors.append(TextOrNull(color));
        options.push_back({TextOrNull(pair[0]), colors});
    }
    return options;
}

std::span<const Value> RequireList(const Value& value, std::size_t minimumSize, QStringView what)
{
    const JsonLogic::List* list = value.IfList();
    if (!list || list->items.size() < minimumSize)
        ThrowMalformed(value, what);
    // The span views the value's own items; do not call this on a temporary and keep the result.
    return list->items;
}

QString TextOrNull(const Value& value)
{
    const QString* text = value.IfText();
    return text ? *text : QString();
}

} // namespace Helvard::Data::AnswerReaders
