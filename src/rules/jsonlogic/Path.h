#pragma once

#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/Value.h"

#include <QStringView>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace JsonLogic {

/// A dotted path into the data, such as "A.0.B": split at every '.', with each step read as an index too, once.
///
/// Both lookups answer null when a step finds nothing, and stop at a step that finds null, answering that null.
/// An empty path is the data itself.
class Path {
public:
    explicit Path(QStringView text);

    const Value* Find(const Value& data) const
    {
        // Most variables are one field of a data object, at the place where the last data object had it.
        if (m_count == 1) {
            if (const Record* record = data.IfRecord()) {
                const Step& step = *m_steps.get();
                const std::size_t guess = step.lastField.load(std::memory_order_relaxed);
                // The bound in bytes, which spares the division that counting the fields takes.
                const auto bytes =
                    static_cast<std::size_t>(reinterpret_cast<const char*>(std::to_address(record->fields.end())) -
                                             reinterpret_cast<const char*>(record->fields.data()));
                if (guess * sizeof(Field) < bytes && SameText(record->fields.data()[guess].name, step.name))
                    return &record->fields.data()[guess].value;
            }
        }
        return FindStepByStep(data);
    }

    /// The same for a path that is known only while the rule runs.
    static const Value* Find(const Value& data, QStringView text);

private:
    struct Step {
        QString name;
        std::optional<std::int32_t> index;
        /// Where the field was found last, which is where it is again in the next data object of the same question.
        /// Only a guess: it is checked on every use.
        mutable std::atomic<std::uint32_t> lastField{0};
    };

    const Value* FindStepByStep(const Value& data) const;

    std::unique_ptr<Step[]> m_steps;
    std::size_t m_count = 0;
};

} // namespace JsonLogic
