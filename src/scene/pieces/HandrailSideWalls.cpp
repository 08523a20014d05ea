/*
 * Lays out the handrail on the side walls D and B, which stand at minus and plus half the car's
 * width. For each run a SideRun bundles the site, the wall's facings and the shared piece list,
 * and one of three forms is added: on full-height glass, round the corner to wall C, or plain,
 * tested in that order. Runs on D end at the back wall while runs on B start there, so the corner
 * is the last piece on one side and the first on the other. Bodies refer to their ends by id, and
 * wall C's layout refers to the corner pieces made here.
 */
#include "data/constants/DataConstants.h"
#include "scene/pieces/HandrailWalls.h"

#include <cmath>

namespace Helvard::AssetDefinitions {

using Data::RailData;
using namespace DataConstants::Piece;
namespace HideGroup = DataConstants::HideGroup;
namespace Position = DataConstants::TransformPosition;

namespace {

// The angle turns a piece about the upright axis; true marks the mirrored form. Wall D uses the
// opposite turns to wall B at both ends of a run.
constexpr Facing Ahead{0, false};
constexpr Facing AheadMirrored{0, true};
constexpr Facing Back{-180, false};
constexpr Facing BackMirrored{-180, true};
// Added to z, which leads away from the back wall: on D, a run that ends at -2 has its corner at
// -1.99.
constexpr float CornerReach = 0.01F;

/// One run on a side wall, and the pieces laid so far.
struct SideRun {
    // The references are borrowed, so site, list and rail must outlive the run. The fields are
    // filled by position in LayOutWallD and LayOutWallB; a change of their order has to be made
    // there too.
    const HandrailSite& site;
    HandrailPieceList& pieces;
    QString wall;
    float x;
    Facing opening; ///< Of the piece that a run begins with.
    Facing closing;
    std::size_t index;
    const RailData& rail;

    // Only the place along the wall and the lift vary within a run; x and the rail's height are
    // fixed.
    QVector3D At(float along, float lift = 0) const { return {x, rail.SceneHeight() + lift, along}; }
    // Takes in the run's index, which keeps the pieces of several runs on one wall apart.
    QString Id(const QString& name) const { return site.RunPieceId(wall, index, name); }
    // Leaves the index out, so that wall C's layout can name a corner without knowing which run
    // made it.
    QString WallId(const QString& name) const { return site.WallPieceId(wall, name); }
    // For example, model TQ81 on wall D gives "D_TQ81_EXTRA_FIXING_1". The run's index is not part
    // of it.
    QString FixingId(const QString& name) const { return QStringList{wall, site.model, name}.join(u'_'); }
    // Stricter than the test in the back wall's layout: here an empty list of positions does not
    // count as C.
    bool GlassReachesBackWall() const { return site.glassPositions.contains(Position::C); }
    /// A rail on glass may be given as two stretches.
    bool HasSecondStretch() const { return rail.Entries() > 3; }

    // Also serves as the first of two stretches on glass, since it uses only the first start and
    // end.
    void AddPlain() const
    {
        pieces.Add(ENDPIECE, At(rail.SceneStart()), opening, Id(u"START"_s));
        pieces.AddBody(BODY, Id(u"START"_s), Id(u"END"_s), Id(u"BODY"_s));
        pieces.Add(ENDPIECE, At(rail.SceneEnd()), closing, Id(u"END"_s));
    }

    void AddExtraFixings() const
    {
        constexpr float LongestUnsupported = 1.8F;
        constexpr float FromMiddle = 0.622F;
        // The lengths are whole centimetres at heart: 1.8 m exactly must not count as longer through rounding.
        constexpr float Rounding = 1e-5F;
        // Keeps its sign, so the middle is right whichever way the run counts. From 0 to -2 the
        // length is -2 and the middle -1, which puts the fixings at -0.378 and -1.622.
        const float length = rail.SceneEnd() - rail.SceneStart();
        if (std::abs(length) <= LongestUnsupported + Rounding)
            return;
        const float middle = rail.SceneStart() + length / 2;
        pieces.Add(FIXING, At(middle + FromMiddle), opening, FixingId(u"EXTRA_FIXING_1"_s));
        pieces.Add(FIXING, At(middle - FromMiddle), opening, FixingId(u"EXTRA_FIXING_2"_s));
    }
};

void AddGlassRunOnD(const SideRun& run)
{
    HandrailPieceList& pieces = run.pieces;
    const RailData& rail = run.rail;
    // Settled before any piece is added, because the body names its far end ahead of that piece.
    // "END2" is used even when there is one stretch only.
    const QString lastId = run.Id(run.GlassReachesBackWall() ? u"CORNER_START_NOFIXING"_s : u"END2"_s);

    if (run.HasSecondStretch()) {
        run.AddPlain();
        pieces.Add(ENDPIECE, run.At(rail.SceneStart2()), Back, run.Id(u"START2"_s));
        pieces.AddBody(BODY, run.Id(u"START2"_s), lastId, run.Id(u"BODY2"_s));
    } else {
        pieces.Add(ENDPIECE, run.At(rail.SceneStart()), Back, run.Id(u"START"_s));
        pieces.AddBody(BODY, run.Id(u"START"_s), lastId, run.Id(u"BODY"_s));
        // Values between the first and the last are fixings: three entries give one, at value 1,
        // and two give none. Four or more never get here, as they count as two stretches.
        for (int k = 1; k < rail.Entries() - 1; ++k)
            pieces.Add(FIXING, run.At(rail.GetSceneValue(k)), Back, run.FixingId(u"%1_FIXING"_s.arg(k)));
    }

    // The end of the whole rail, whether it has one stretch or two.
    const float last = rail.SceneLastEntry();
    if (run.GlassReachesBackWall()) {
        pieces.Add(CORNER_START_NOFIXING, run.At(last), Back, lastId);
        // The list was made for wall D's hide group; this half of the corner goes into wall C's
        // instead.
        pieces.Add(CORNER_END_FHT, run.At(last), Back, run.WallId(u"CORNER"_s)).hideGroup = HideGroup::C;
        pieces.Add(MIDDLE, run.At(last, CapLift), AheadMirrored, run.WallId(u"CORNER"_s));
    } else {
        pieces.Add(ENDPIECE, run.At(last + CornerReach), AheadMirrored, lastId);
    }
}

// Both halves of the corner stand at the same point. The run's own body ends at "CORNER_START",
// while the body on wall C is tied to "CORNER".
void AddCornerRunOnD(const SideRun& run)
{
    const QVector3D corner = run.At(run.rail.SceneEnd() + CornerReach);
    run.pieces.Add(ENDPIECE, run.At(run.rail.SceneStart()), Back, run.Id(u"START"_s));
    run.pieces.AddBody(BODY, run.Id(u"START"_s), run.WallId(u"CORNER_START"_s), run.Id(u"BODY"_s));
    run.pieces.Add(CORNER_START, corner, Back, run.WallId(u"CORNER_START"_s));
    run.pieces.Add(run.site.CornerEndPiece(), corner, Back, run.WallId(u"CORNER"_s)).hideGroup = HideGroup::C;
}

// The first block lays the beginning of the run and a body that ends at "END"; the second must
// then add a piece of that id in either case.
void AddGlassRunOnB(const SideRun& run, std::size_t runCount)
{
    HandrailPieceList& pieces = run.pieces;
    const RailData& rail = run.rail;
    const QVector3D start = run.At(rail.SceneStart());

    if (run.GlassReachesBackWall()) {
        pieces.Add(CORNER_END_FHT, start, BackMirrored, run.WallId(u"CORNER"_s)).hideGroup = HideGroup::C;
        pieces.Add(CORNER_START_NOFIXING_REVERSE, start, BackMirrored, run.Id(u"CORNER_START_NOFIXING"_s));
        pieces.AddBody(BODY, run.Id(u"CORNER_START_NOFIXING"_s), run.Id(u"END"_s), run.Id(u"BODY"_s));
        pieces.Add(MIDDLE, run.At(rail.SceneStart(), CapLift), Ahead, run.WallId(u"START_MIDDLE"_s));
    } else {
        pieces.Add(ENDPIECE, start, BackMirrored, run.Id(u"START"_s));
        pieces.AddBody(BODY, run.Id(u"START"_s), run.Id(u"END"_s), run.Id(u"BODY"_s));
    }

    // With two stretches "END" closes the first at its own end; with one it stands at the rail's
    // last value.
    if (run.HasSecondStretch()) {
        pieces.Add(ENDPIECE, run.At(rail.SceneEnd()), BackMirrored, run.Id(u"END"_s));
        pieces.Add(ENDPIECE, run.At(rail.SceneStart2()), Ahead, run.Id(u"START2"_s));
        pieces.AddBody(BODY, run.Id(u"START2"_s), run.Id(u"END2"_s), run.Id(u"BODY2"_s));
        pieces.Add(ENDPIECE, run.At(rail.SceneEnd2()), BackMirrored, run.Id(u"END2"_s));
    } else {
        pieces.Add(ENDPIECE, run.At(rail.SceneLastEntry()), BackMirrored, run.Id(u"END"_s));
        for (int k = 0; k < static_cast<int>(runCount) - 1; ++k)
            pieces.Add(FIXING, run.At(rail.GetSceneValue(k), CapLift), Ahead, run.FixingId(u"%1_FIXING"_s.arg(k)));
    }
}

// The run starts in the corner, so the body goes from "CORNER_START" to the free end.
void AddCornerRunOnB(const SideRun& run)
{
    const QVector3D corner = run.At(run.rail.SceneStart());
    run.pieces.Add(run.site.CornerEndPiece(), corner, BackMirrored, run.WallId(u"CORNER"_s));
    run.pieces.Add(CORNER_START_REVERSE, corner, BackMirrored, run.WallId(u"CORNER_START"_s));
    run.pieces.AddBody(BODY, run.WallId(u"CORNER_START"_s), run.Id(u"END"_s), run.Id(u"BODY2"_s));
    run.pieces.Add(ENDPIECE, run.At(run.rail.SceneEnd()), BackMirrored, run.Id(u"END"_s));
}

/// The first of several runs is always plain.
bool MayTakeSpecialForm(std::size_t index, const std::vector<RailData>& runs)
{
    // A single run may, and so may the second of two, but not the first of two.
    return index > 0 || runs.size() == 1;
}

} // namespace

// A corner needs wall C among the positions and a free way past D2; failing either, the run ends
// on this wall. Extra fixings depend only on there being a single run, whatever its form, which
// also keeps their ids unique.
std::vector<HandrailPiece> LayOutWallD(const HandrailSite& site, const std::vector<RailData>& runs)
{
    HandrailPieceList pieces(HideGroup::D);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SideRun run{site, pieces, Position::D, -site.width / 2, Back, AheadMirrored, i, runs[i]};
        const bool special = MayTakeSpecialForm(i, runs);
        if (special && site.HasFullHeightGlassAt(Position::D1, Position::D2))
            AddGlassRunOnD(run);
        else if (special && site.positions.contains(Position::C) && site.CanTurnPast(Position::D2))
            AddCornerRunOnD(run);
        else
            run.AddPlain();
        if (runs.size() == 1)
            run.AddExtraFixings();
    }
    return pieces.Take();
}

// Mirrors wall D: a width of 1.6 puts this rail at x = 0.8 and D's at -0.8. The way past B1 is the
// same test that wall C's layout makes before it ties a body to this corner, so the two must
// change together.
std::vector<HandrailPiece> LayOutWallB(const HandrailSite& site, const std::vector<RailData>& runs)
{
    HandrailPieceList pieces(HideGroup::B);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SideRun run{site, pieces, Position::B, site.width / 2, Ahead, BackMirrored, i, runs[i]};
        const bool special = MayTakeSpecialForm(i, runs);
        if (special && site.HasFullHeightGlassAt(Position::B1, Position::B2))
            AddGlassRunOnB(run, runs.size());
        else if (special && site.positions.contains(Position::C) && site.CanTurnPast(Position::B1))
            AddCornerRunOnB(run);
        else
            run.AddPlain();
        if (runs.size() == 1)
            run.AddExtraFixings();
    }
    return pieces.Take();
}

} // namespace Helvard::AssetDefinitions
