#pragma once

#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <vector>

/// The records of "components.json". Lengths are centimetres; one that is zero or negative means "the whole wall or
/// ceiling, less this much". Every `finishes` is a list of selectors of the finish library.
namespace Helvard::Sample {

/// A grid of equal luminaires.
struct LuminaireGrid {
    float width = 0;
    float depth = 0;
    bool round = false;
    int columns = 1;
    /// The distance between rows that the grid aims for; without one there is a single row.
    float rowPitch = 0;
    /// From the side walls to the centres of the outer columns.
    float inset = 0;
    /// How narrow the beam is: 1 for an opal panel, 2 for a lensed strip, from 3 on a spot.
    float focus = 1;

    HELVARD_JSON_RECORD(LuminaireGrid, width, depth, round, columns, rowPitch, inset, focus)
};

struct CeilingSpec {
    QString id;
    QStringList finishes;
    /// The light colours on offer.
    QStringList lights;
    /// The finishes that the luminaires can have, when they are not the `lights`. The first is the default.
    QStringList lamps;
    LuminaireGrid grid;
    /// The width of a luminous gap around the panel, which then replaces the grid.
    float cove = 0;

    HELVARD_JSON_RECORD(CeilingSpec, id, finishes, lights, lamps, grid, cove)
};

struct CopSpec {
    QString id;
    QString family;
    QString category;
    QStringList finishes;
    float width = 0;
    float thickness = 0;
    float cornerRadius = 0;
    /// Heights above the floor; `top` may count down from the ceiling.
    float bottom = 0;
    float top = 0;
    float display = 0;
    /// The width of a strip of black glass behind the buttons and the display.
    float glass = 0;

    HELVARD_JSON_RECORD(CopSpec, id, family, category, finishes, width, thickness, cornerRadius, bottom, top, display,
                        glass)
};

struct HandrailSpec {
    QString id;
    QStringList finishes;
    float width = 0;
    float height = 0;
    float cornerRadius = 0;
    /// The ends bend back to the wall, instead of standing on posts.
    bool returns = false;

    HELVARD_JSON_RECORD(HandrailSpec, id, finishes, width, height, cornerRadius, returns)
};

struct MirrorPane {
    QString wall;
    float width = 0;
    float bottom = 0;
    float top = 0;
    /// On a side wall: from the back wall to the pane's centre.
    float fromBack = 0;

    HELVARD_JSON_RECORD(MirrorPane, wall, width, bottom, top, fromBack)
};

/// A mirror or a deco package.
struct MirrorSpec {
    QString id;
    QString type;
    std::vector<MirrorPane> panes;

    HELVARD_JSON_RECORD(MirrorSpec, id, type, panes)
};

struct ScreenSpec {
    QString id;
    QStringList finishes;
    float width = 0;
    float height = 0;
    /// Of the screen's centre, above the floor.
    float elevation = 0;
    /// The fitting that it shows.
    QString picture;

    HELVARD_JSON_RECORD(ScreenSpec, id, finishes, width, height, elevation, picture)
};

struct DoorSpec {
    QString id;
    /// One or two.
    int leaves = 1;
    /// The leaves slide behind each other.
    bool telescopic = false;
    /// -1 or 1 for a door at the left or right end of its wall, as seen from the landing.
    int side = 0;

    HELVARD_JSON_RECORD(DoorSpec, id, leaves, telescopic, side)
};

/// A component that every product has.
struct BasicSpec {
    QString id;
    QString type;

    HELVARD_JSON_RECORD(BasicSpec, id, type)
};

struct Components {
    std::vector<BasicSpec> basics;
    std::vector<DoorSpec> doors;
    std::vector<CeilingSpec> ceilings;
    std::vector<CopSpec> cops;
    /// What the rules write into a COP's parts. A saved design can be edited only when its product lists them.
    std::vector<BasicSpec> copSettings;
    QStringList displayColours;
    std::vector<HandrailSpec> handrails;
    std::vector<MirrorSpec> mirrors;
    std::vector<ScreenSpec> screens;

    HELVARD_JSON_RECORD(Components, basics, doors, ceilings, cops, copSettings, displayColours, handrails, mirrors,
                        screens)
};

inline constexpr float Centimetre = 0.01f;

/// A length of these records in metres, given the metres that are available.
constexpr float Span(float centimetres, float available)
{
    return centimetres * Centimetre + (centimetres > 0 ? 0 : available);
}

} // namespace Helvard::Sample
