#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Helvard::Data {

/// One run of a handrail or buffer rail. The fields are centimetres along the wall and above the floor; the `Scene`
/// values are the same in metres.
struct RailData {
    float start = 0;
    float start2 = 0;
    float end = 0;
    float end2 = 0;
    float height = 0;
    float depth = 0;
    std::vector<float> rawData{}; ///< Every number that the rule gave for a handrail run.

    float SceneStart() const { return start / 100; }
    float SceneStart2() const { return start2 / 100; }
    float SceneEnd() const { return end / 100; }
    float SceneEnd2() const { return end2 / 100; }
    float SceneHeight() const { return height / 100; }

    int Entries() const { return static_cast<int>(rawData.size()); }
    /// Both throw `Failure` when there is no such entry.
    float GetSceneValue(int index) const;
    float SceneLastEntry() const { return GetSceneValue(Entries() - 1); }

    /// Also serves to tell the runs of a wall apart.
    QString ToString() const;
};

/// Component types.
struct AccessoryData {
    QStringList mandatoryAccessories; ///< The design must hold these.
    QStringList disabledAccessories;  ///< These may not be chosen.
};

/// A display that a COP can have, and the colours that it comes in.
struct DisplayColorsPair {
    QString display;
    QStringList colors;
};

} // namespace Helvard::Data
