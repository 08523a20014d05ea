#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/TextTable.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>
#include <array>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace JsonLogic::ObjectExtensions;

namespace JsonLogic {
namespace {

/// The second argument, applied with an item as its data, as a value of its own: the item may not outlive the call.
Value ApplyToItem(const Arguments& arguments, const Value& item, Evaluation& evaluation)
{
    Value slot;
    return Take(Evaluate(ArgumentAt(arguments, 1), item, slot, evaluation), slot);
}

bool TestItem(const Arguments& arguments, const Value& item, Evaluation& evaluation)
{
    Value slot;
    return ToBoolean(Evaluate(ArgumentAt(arguments, 1), item, slot, evaluation));
}

const Value& Map(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    Value sourceSlot;
    const Value& source = Evaluate(ArgumentAt(arguments, 0), data, sourceSlot, evaluation);
    std::vector<Value> mapped;
    if (!source.IsNull()) {
        const std::span<const Value> items = MakeEnumerable(source);
        evaluation.Spend(items.size());
        mapped.reserve(items.size());
        for (const Value& item : items)
            mapped.push_back(ApplyToItem(arguments, item, evaluation));
    }
    slot = Value::ArrayOf(std::move(mapped));
    return slot;
}

const Value& Filter(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    Value sourceSlot;
    const Value& source = Evaluate(ArgumentAt(arguments, 0), data, sourceSlot, evaluation);
    if (source.IsNull())
        return NullValue;
    std::vector<Value> kept;
    const std::span<const Value> items = MakeEnumerable(source);
    evaluation.Spend(items.size());
    for (const Value& item : items) {
        if (Value slotOfItem; Truthy(Evaluate(ArgumentAt(arguments, 1), item, slotOfItem, evaluation)))
            kept.push_back(item);
    }
    slot = Value::ArrayOf(std::move(kept));
    return slot;
}

const Value& Reduce(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    Value accumulatorSlot;
    Value accumulator = Take(Evaluate(ArgumentAt(arguments, 2), data, accumulatorSlot, evaluation), accumulatorSlot);
    Value sourceSlot;
    const Value& source = Evaluate(arguments.front(), data, sourceSlot, evaluation);
    if (IsEnumerable(source)) {
        const std::span<const Value> items = MakeEnumerable(source);
        evaluation.Spend(items.size());
        for (const Value& item : items) {
            const Value step = Value::RecordOf({{u"current"_s, item}, {u"accumulator"_s, accumulator}});
            accumulator = ApplyToItem(arguments, step, evaluation);
        }
    }
    slot = std::move(accumulator);
    return slot;
}

const Value& All(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    Value sourceSlot;
    const std::span<const Value> items =
        MakeEnumerable(Evaluate(ArgumentAt(arguments, 0), data, sourceSlot, evaluation));
    evaluation.Spend(items.size());
    return Boolean(!items.empty() && std::ranges::all_of(items, [&](const Value& item) {
        return TestItem(arguments, item, evaluation);
    }));
}

template <bool Expected>
const Value& AnyItem(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    Value sourceSlot;
    const std::span<const Value> items =
        MakeEnumerable(Evaluate(ArgumentAt(arguments, 0), data, sourceSlot, evaluation));
    evaluation.Spend(items.size());
    return Boolean(std::ranges::any_of(
                       items, [&](const Value& item) { return TestItem(arguments, item, evaluation); }) == Expected);
}

/// The items that "merge" gathers: the first few in place, so that a short result allocates nothing but its list.
class Gathered {
public:
    void Add(Value item)
    {
        if (m_spilled.empty() && m_count < InPlace) {
            m_inPlace[m_count++] = std::move(item);
            return;
        }
        if (m_spilled.empty()) {
            m_spilled.reserve(2 * InPlace);
            std::move(m_inPlace.begin(), m_inPlace.end(), std::back_inserter(m_spilled));
        }
        m_spilled.push_back(std::move(item));
    }

    Value ToArray()
    {
        return m_spilled.empty() ? Value::ArrayOfMoved(std::span(m_inPlace.data(), m_count))
                                 : Value::ArrayOf(std::move(m_spilled));
    }

private:
    static constexpr std::size_t InPlace = 8;
    std::array<Value, InPlace> m_inPlace;
    std::size_t m_count = 0;
    std::vector<Value> m_spilled;
};

/// Merges the arguments as they come, for more of them than `Merge` holds at once.
const Value& MergeAsTheyCome(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    Gathered merged;
    for (const Rule& argument : arguments) {
        Value argumentSlot;
        const Value& value = Evaluate(argument, data, argumentSlot, evaluation);
        const List* list = value.IfList();
        evaluation.Spend(list ? list->items.size() : 1);
        if (!list)
            merged.Add(Take(value, argumentSlot));
        for (std::size_t index = 0; list && index < list->items.size(); ++index)
            merged.Add(list->items[index]);
    }
    slot = merged.ToArray();
    return slot;
}

/// The arguments of a short merge are evaluated first, so that the list is made once, at its full length, with each
/// item put right where it stays.
const Value& Merge(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    constexpr std::size_t Held = 4;
    if (arguments.size() > Held)
        return MergeAsTheyCome(arguments, data, slot, evaluation);
    std::array<Value, Held> argumentSlots;
    std::array<const Value*, Held> values{};
    std::size_t count = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        values[index] = &Evaluate(arguments.data()[index], data, argumentSlots[index], evaluation);
        const List* list = values[index]->IfList();
        const std::size_t items = list ? list->items.size() : 1;
        evaluation.Spend(items);
        count += items;
    }
    ListBuilder merged(count);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (const List* list = values[index]->IfList()) {
            for (const Value& item : list->items)
                merged.Add(item);
        } else if (values[index] == &argumentSlots[index]) {
            merged.Add(std::move(argumentSlots[index]));
        } else {
            merged.Add(*values[index]);
        }
    }
    merged.FinishIn(slot);
    return slot;
}

/// The steps of a search: a text is searched character by character, a list item by item unless it is indexed.
std::size_t StepsOfSearch(const Value& haystack)
{
    if (const QString* text = haystack.IfText())
        return static_cast<std::size_t>(text->size());
    const List* list = haystack.IfList();
    return list && !list->texts ? list->items.size() : 1;
}

/// Whether the part is found in the text. A part as long as the text, as a position sought among positions is, is
/// compared with it in place.
bool HasPart(const QString& text, const QString& part)
{
    if (part.size() >= text.size())
        return part.size() == text.size() && SameText(part, text);
    return part.isEmpty() || text.contains(part);
}

bool IsIn(const Value& needle, const Value& haystack)
{
    if (const QString* text = haystack.IfText()) {
        const QString* part = needle.IfText();
        return part ? HasPart(*text, *part) : HasPart(*text, TextForm(needle));
    }
    return Contains(haystack, needle);
}

const Value& In(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    Value needleSlot;
    Value haystackSlot;
    const Value& needle = Evaluate(ArgumentAt(arguments, 0), data, needleSlot, evaluation);
    const Value& haystack = Evaluate(ArgumentAt(arguments, 1), data, haystackSlot, evaluation);
    evaluation.Spend(StepsOfSearch(haystack));
    return Boolean(IsIn(needle, haystack));
}

/// A variable sought in a constant, or a constant in a variable: neither side needs a slot.
template <std::size_t VariableAt, bool Expected = true>
const Value& InVariable(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    const Value& variable = ReadVariable(*arguments.data()[VariableAt].VariablePath(), data);
    const Value& constant = *arguments.data()[1 - VariableAt].Constant();
    evaluation.Spend(StepsOfSearch(VariableAt == 0 ? constant : variable));
    return Boolean((VariableAt == 0 ? IsIn(variable, constant) : IsIn(constant, variable)) == Expected);
}

/// A variable sought in a constant list of texts, which is indexed: a text of the data is found by hash, and anything
/// else is sought as "in" seeks it.
template <bool Expected = true>
const Value& InTexts(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const Value& variable = ReadVariable(*arguments.data()[0].VariablePath(), data);
    const QString* text = variable.IfText();
    if (!text)
        return InVariable<0, Expected>(arguments, data, slot, evaluation);
    evaluation.Spend(1);
    return Boolean((static_cast<const TextTable*>(arguments.compiled.get())->Find(*text) >= 0) == Expected);
}

/// A join sought in a constant list of texts, which is indexed: the join is sought where it is written, without making
/// a text of it.
template <bool Expected = true>
const Value& InJoinTexts(const Arguments& arguments, const Value& data, Value&, Evaluation& evaluation)
{
    JoinedText joined;
    Join(arguments.data()[0], data, evaluation, joined);
    evaluation.Spend(1);
    const auto& texts = *static_cast<const TextTable*>(arguments.compiled.get());
    return Boolean((texts.Find(joined.View()) >= 0) == Expected);
}

/// The index of a constant list of texts; else null.
const std::shared_ptr<const TextTable>* TextsOf(const Rule& rule)
{
    const List* list = rule.Constant() ? rule.Constant()->IfList() : nullptr;
    return list && list->texts ? &list->texts : nullptr;
}

Native SpecializeIn(Arguments& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    if (arguments[0].VariablePath() && arguments[1].Constant()) {
        if (const auto* texts = TextsOf(arguments[1])) {
            arguments.compiled = *texts;
            return InTexts;
        }
        return InVariable<0>;
    }
    if (const auto* texts = TextsOf(arguments[1]); texts && IsJoin(arguments[0])) {
        arguments.compiled = *texts;
        return InJoinTexts;
    }
    if (arguments[0].Constant() && arguments[1].VariablePath())
        return InVariable<1>;
    return nullptr;
}

} // namespace

Native OppositeSearch(Native native)
{
    constexpr std::array<std::pair<Native, Native>, 4> Opposites{{
        {InTexts<true>, InTexts<false>},
        {InJoinTexts<true>, InJoinTexts<false>},
        {InVariable<0, true>, InVariable<0, false>},
        {InVariable<1, true>, InVariable<1, false>},
    }};
    for (const auto& [searches, opposite] : Opposites) {
        if (native == searches)
            return opposite;
        if (native == opposite)
            return searches;
    }
    return nullptr;
}

std::optional<bool> TextSearchAnswer(Native native)
{
    if (native == InTexts<true>)
        return true;
    if (native == InTexts<false>)
        return false;
    return std::nullopt;
}

void AddListOperators(IManageOperators& table)
{
    table.AddOperator(u"map"_s, NativeOperation{Map});
    table.AddOperator(u"filter"_s, NativeOperation{Filter});
    table.AddOperator(u"reduce"_s, NativeOperation{Reduce});
    table.AddOperator(u"all"_s, NativeOperation{All});
    table.AddOperator(u"none"_s, NativeOperation{AnyItem<false>});
    table.AddOperator(u"some"_s, NativeOperation{AnyItem<true>});
    table.AddOperator(u"merge"_s, NativeOperation{.native = Merge, .eager = true});
    table.AddOperator(u"in"_s, NativeOperation{.native = In, .specialize = SpecializeIn});
}

} // namespace JsonLogic
