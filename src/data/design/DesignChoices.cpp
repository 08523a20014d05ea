/*
 * Finds, adds, removes and replaces the choices of a design. Lookups compare either one text
 * field, through FirstWith and RemoveAllWith, or the whole choice by its hash, through FindEqual.
 * The public methods that take a choice pointer to add or remove first pass it through IsPresent,
 * so a null is logged and never enters the list, which the lookups rely on since they dereference
 * every entry. Replacing is removing followed by adding, so the new choice ends up last.
 */
#include "data/design/Design.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <utility>

namespace Helvard::Data {
namespace {

using Choice = ComponentVisualization;

// `field` selects the text to compare, so one search serves both component ids and types. The
// projection reaches the field through the shared pointer.
ComponentVisualizationPtr FirstWith(const Design::Choices& choices, QString Choice::*field, const QString& value)
{
    const auto match = std::ranges::find(choices, value, field);
    return match == choices.end() ? nullptr : *match;
}

bool RemoveAllWith(Design::Choices& choices, QString Choice::*field, const QString& value)
{
    // Captures a copy: `value` may be a field of a choice that goes.
    return std::erase_if(choices, [field, value](const ComponentVisualizationPtr& choice) {
               return *choice.*field == value;
           }) > 0;
}

Design::Choices::const_iterator FindEqual(const Design::Choices& choices, const Choice& choice)
{
    // The wanted hash is computed once, then compared with a fresh hash of each entry. The match
    // can therefore be another object with the same values.
    return std::ranges::find(choices, choice.Hash(), &Choice::Hash);
}

bool IsPresent(const ComponentVisualizationPtr& choice)
{
    if (!choice)
        Log::Error(u"A design was handed no component"_s);
    return choice != nullptr;
}

} // namespace

ComponentVisualizationPtr Design::TryGetComponentOfType(const QString& type) const
{
    return FirstWith(components, &Choice::componentType, type);
}

ComponentVisualizationPtr Design::TryGetComponent(const QString& componentId) const
{
    return FirstWith(components, &Choice::component, componentId);
}

Design::Choices Design::TryGetComponentsOfTypes(const QStringList& types) const
{
    Choices matches;
    // The result follows `types`, not the list of choices; a type without a choice is skipped, and
    // one named twice gives its choice twice.
    for (const QString& type : types) {
        if (ComponentVisualizationPtr match = TryGetComponentOfType(type))
            matches.push_back(std::move(match));
    }
    return matches;
}

QStringList Design::GetComponentIds() const
{
    QStringList ids;
    for (const ComponentVisualizationPtr& choice : components)
        ids.append(choice->component);
    return ids;
}

bool Design::HasComponent(const ComponentVisualization& choice) const
{
    return FindEqual(components, choice) != components.end();
}

bool Design::HasComponent(const QString& componentId) const
{
    return TryGetComponent(componentId) != nullptr;
}

bool Design::HasAnyComponent(const QStringList& componentIds) const
{
    return std::ranges::any_of(componentIds, [this](const QString& componentId) { return HasComponent(componentId); });
}

bool Design::HasComponentOfType(const QString& type) const
{
    return TryGetComponentOfType(type) != nullptr;
}

bool Design::HasComponentOfType(const QStringList& types) const
{
    return std::ranges::any_of(types, [this](const QString& type) { return HasComponentOfType(type); });
}

QString Design::GetFinishOfComponent(const QString& componentId) const
{
    if (const ComponentVisualizationPtr choice = TryGetComponent(componentId))
        return choice->Finish();
    Log::Error(u"Could not find component %1 from design"_s.arg(componentId));
    return u""_s;
}

QString Design::GetFinishOfComponentType(const QString& type) const
{
    // An empty type is answered before the search, so it is logged as information and not as the
    // error of a failed lookup.
    if (type.isEmpty()) {
        Log::Info(u"Trying to find finish for componenttype that is undefined"_s);
        return u""_s;
    }
    if (const ComponentVisualizationPtr choice = TryGetComponentOfType(type))
        return choice->Finish();
    Log::Error(u"No components were found matching "_s + type);
    return u""_s;
}

bool Design::AddComponent(ComponentVisualizationPtr choice, bool silent)
{
    // The null test must come first, since HasComponent takes a dereferenced choice.
    if (!IsPresent(choice) || HasComponent(*choice))
        return false;
    if (!silent)
        Log::Info(u"Adding component "_s + choice->ToString());
    // The choice is moved from here, so the log line above has to come before it.
    components.push_back(std::move(choice));
    return true;
}

bool Design::RemoveComponent(const ComponentVisualizationPtr& choice, bool silent)
{
    if (!IsPresent(choice))
        return false;
    if (!silent)
        Log::Info(u"Removing component "_s + choice->ToString());
    const auto match = FindEqual(components, *choice);
    if (match == components.end())
        return false;
    // `choice` may refer to an entry of this very list, so it must not be read after the erase.
    components.erase(match);
    return true;
}

bool Design::RemoveComponent(const QString& componentId)
{
    // The id may belong to a choice that is about to go, so it is logged before the removal.
    Log::Info(u"Removing component "_s + componentId);
    return RemoveAllWith(components, &Choice::component, componentId);
}

bool Design::RemoveComponentsOfType(const QString& type)
{
    return RemoveAllWith(components, &Choice::componentType, type);
}

void Design::ReplaceDesignComponent(const ComponentVisualizationPtr& old, ComponentVisualizationPtr next, bool silent)
{
    if (!IsPresent(next))
        return;
    // This compares objects, not values. `next` is not null here, so when they match, `old` can be
    // dereferenced for the message.
    if (old == next) {
        Log::Error(u"Trying to replace old component with identical one "_s + old->ToString());
        return;
    }
    // Removing first lets `next` in even when it equals `old`. If it equals another remaining
    // choice, AddComponent refuses it and the list ends one shorter.
    if (old)
        RemoveComponent(old, silent);
    AddComponent(std::move(next), silent);
}

void Design::ReplaceComponentsOfType(const QString& type, ComponentVisualizationPtr next)
{
    if (!IsPresent(next))
        return;
    // `next` is held by value, so it survives even if it was itself among the removed choices.
    RemoveComponentsOfType(type);
    components.push_back(std::move(next));
}

bool Design::ToggleComponent(const ComponentVisualizationPtr& choice)
{
    // Only the component id counts here: with "A" present in one finish, toggling "A" in another
    // removes every "A" and adds nothing. A null choice falls through to AddComponent, which logs
    // it.
    if (choice && HasComponent(choice->component))
        return RemoveComponent(choice->component);
    return AddComponent(choice, true);
}

void Design::ClearSockets()
{
    // This drops the links only; the design's list keeps its choices, and their `parent` is not
    // reset.
    for (const ComponentVisualizationPtr& choice : components)
        choice->socketVisualizationPairs.clear();
}

} // namespace Helvard::Data
