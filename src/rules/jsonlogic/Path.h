#pragma once

#include "rules/jsonlogic/TextCompare.h"
#include "rules/jsonlogic/Value.h"

#include <QStringView>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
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
    /// The same path, for an operator to hold beside what else it reads; it makes guesses of its own.
    Path(const Path& other);
    Path& operator=(const Path&) = delete;

    Q_ALWAYS_INLINE const Value* Find(const Value& data) const
    {
        // Most variables are one field of a data object, at the place where the last data object had it.
        if (m_count == 1) {
            if (const Record* record = data.IfRecord()) {
                const Field* field = record->FieldAt(m_first.lastOffset.load(std::memory_order_relaxed));
                if (field && m_first.Names(field->name))
                    return &field->value;
            }
        }
        return FindStepByStep(data);
    }

    /// The same for a path that is known only while the rule runs.
    static const Value* Find(const Value& data, QStringView text);

    /// The name of a path of one step; else null.
    const QString* SoleName() const { return m_count == 1 ? &m_first.name : nullptr; }

private:
    struct Step {
        QString name;
        std::optional<std::int32_t> index;
        /// Where the field was found last, which is where it is again in the next data object of the same question:
        /// its offset in bytes from the record's first field, which spares the multiplication. Only a guess: it is
        /// checked on every use.
        mutable std::atomic<std::uint32_t> lastOffset{0};
        /// The characters of the last field name found that is a text of the program, which the questions name their
        /// fields with. Such a text lives, unchanged, as long as the program, so a name held in the same place is the
        /// same name, and no character of either needs reading.
        mutable std::atomic<const QChar*> lastName{nullptr};

        /// Whether the field name is the step's name.
        Q_ALWAYS_INLINE bool Names(const QString& fieldName) const
        {
            // Most other names of a record differ in length, which is told without a call.
            return fieldName.size() == name.size() &&
                   (fieldName.constData() == lastName.load(std::memory_order_relaxed) || NamesByText(fieldName));
        }

        bool NamesByText(const QString& fieldName) const;
    };

    const Step& StepAt(std::size_t index) const { return index == 0 ? m_first : m_rest[index - 1]; }
    const Value* FindStepByStep(const Value& data) const;

    /// The first step is held in place, since most paths have no other.
    Step m_first;
    std::unique_ptr<Step[]> m_rest;
    std::size_t m_count = 0;
};

/// Where a reader of a path found its field last, kept in 16 bytes beside what else the reader reads, so that finding
/// the field in the next data object of the same question reads neither the path nor the field's name: see `Path`.
class FieldGuess {
public:
    /// A guess that is never made, for a reader that reads no path.
    FieldGuess() = default;
    explicit FieldGuess(const Path& path)
        : m_size(path.SoleName() ? static_cast<std::int32_t>(std::min<qsizetype>(
                                       path.SoleName()->size(), std::numeric_limits<std::int32_t>::max()))
                                 : -1)
    {
    }
    FieldGuess(const FieldGuess& other)
        : m_name(other.m_name.load(std::memory_order_relaxed)),
          m_offset(other.m_offset.load(std::memory_order_relaxed)), m_size(other.m_size)
    {
    }
    FieldGuess& operator=(const FieldGuess& other)
    {
        m_name.store(other.m_name.load(std::memory_order_relaxed), std::memory_order_relaxed);
        m_offset.store(other.m_offset.load(std::memory_order_relaxed), std::memory_order_relaxed);
        m_size = other.m_size;
        return *this;
    }

    /// What `path.Find` answers.
    Q_ALWAYS_INLINE const Value* Find(const Value& data, const Path& path) const
    {
        if (const Record* record = data.IfRecord()) {
            const Field* field = record->FieldAt(m_offset.load(std::memory_order_relaxed));
            if (field && field->name.size() == m_size &&
                field->name.constData() == m_name.load(std::memory_order_relaxed))
                return &field->value;
        }
        return FindAndLearn(data, path);
    }

private:
    const Value* FindAndLearn(const Value& data, const Path& path) const;

    /// The characters of the field's name, when it is a text of the program, as `Path` keeps them.
    mutable std::atomic<const QChar*> m_name{nullptr};
    /// The field's offset in bytes from the record's first field.
    mutable std::atomic<std::uint32_t> m_offset{0};
    /// The length of the name of a path of one step; else -1, which no name has, for a path that is never guessed.
    std::int32_t m_size = -1;
};

} // namespace JsonLogic
