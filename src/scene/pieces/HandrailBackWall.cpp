/*
 * Lays out the handrail on wall C, choosing a form for each run from the rail's model, the walls
 * it also covers, the panels in its way and the glass behind it. A body is tied to its two ends by
 * their ids, so the ids passed to AddBody have to match those of the end pieces. Where the rail
 * turns a corner, the body names a corner piece that the side wall's layout adds, and the two
 * layouts must agree on that id. The runs of one call share a single piece list.
 */
#include "data/constants/DataConstants.h"
#include "scene/pieces/HandrailWalls.h"

namespace Helvard::AssetDefinitions {

using Data::RailData;
using namespace DataConstants::Piece;
namespace Position = DataConstants::TransformPosition;

namespace {

// The run begins on wall D's side and ends on wall B's; its two ends face opposite ways, the
// closing one mirrored.
constexpr Facing Opening{90, false};
constexpr Facing Closing{-90, true};

const QString CappedModel = u"TQ81"_s;
const QString CappedCornerModel = u"TQ81TR"_s;
const QStringList RegulationModels{u"TQ81_TQ64"_s, u"TQ81_TQ65"_s};

/// One run on the back wall, from wall D's side to wall B's.
class BackRun {
public:
    // The back wall lies at z = -depth, so both ends differ only in x. Glass with no positions
    // listed counts as covering this wall; otherwise C must be among them.
    BackRun(const HandrailSite& site, const RailData& rail, HandrailPieceList& pieces)
        : m_site(site), m_pieces(pieces), m_start(rail.SceneStart(), rail.SceneHeight(), -site.depth),
          m_end(rail.SceneEnd(), rail.SceneHeight(), -site.depth),
          m_onGlass(site.glassId == DataConstants::Components::DefaultGlassCWall &&
                    (site.glassPositions.isEmpty() || site.glassPositions.contains(Position::C)))
    {
    }

    void Add()
    {
        // The order of the tests matters: a regulation model keeps its own form even where the
        // rail could turn a corner. Wall B takes precedence, so D alone counts as the corner only
        // if B is not chosen at all. With B and D both chosen but the way past B1 blocked, the run
        // is laid straight.
        const bool onB = m_site.positions.contains(Position::B);
        const bool onD = m_site.positions.contains(Position::D);
        const bool turnsOntoB = onB && m_site.CanTurnPast(Position::B1);
        const bool turnsOntoDOnly = onD && !onB && m_site.CanTurnPast(Position::D2);

        if (RegulationModels.contains(m_site.model))
            AddRegulation();
        else if (turnsOntoB && onD)
            AddBetweenCorners();
        else if (!turnsOntoB && !turnsOntoDOnly)
            AddStraight();
        else if (m_site.model != CappedCornerModel)
            AddUpToCornerB();
        else
            AddCappedWithOneCorner(turnsOntoB);
    }

private:
    QString Id(const QString& name) const { return u"C_%1_%2"_s.arg(m_site.model, name); }
    // Must give the same id as SideRun::WallId does for "CORNER", or the body here would name a
    // piece that does not exist.
    QString CornerId(const QString& wall) const { return m_site.WallPieceId(wall, u"CORNER"_s); }
    const QString& EndKind() const { return m_onGlass ? ENDPIECE_CWALL_FHT : ENDPIECE; }
    const QString& BodyKind() const { return m_onGlass ? BODY_FHT : BODY; }

    void AddRegulation()
    {
        // Towards the inside of the car, as the wall is at negative z: with a depth of 2 the
        // middles sit at z = -1.98.
        const QVector3D offWall(0, 0, 0.02F);
        m_pieces.Add(ENDPIECE_REGULATION, m_start, Opening, Id(u"START"_s));
        m_pieces.AddBody(BODY_REGULATION, Id(u"START"_s), Id(u"END"_s), Id(u"BODY"_s));
        m_pieces.Add(ENDPIECE_REGULATION, m_end, Closing, Id(u"END"_s));
        m_pieces.Add(MIDDLE, m_start + offWall, Opening, Id(u"START_MIDDLE"_s));
        m_pieces.Add(MIDDLE, m_end + offWall, Opening, Id(u"END_MIDDLE"_s));
    }

    // Reached only when the rail can turn onto B, so that end needs no piece here. A panel at D2
    // blocks the other corner, and the run then gets an end piece of its own.
    void AddBetweenCorners()
    {
        const bool copInCornerD = m_site.copPositions.contains(Position::D2);
        if (copInCornerD)
            m_pieces.Add(EndKind(), m_start, Opening, Id(u"START"_s));
        m_pieces.AddBody(BodyKind(), copInCornerD ? Id(u"START"_s) : CornerId(Position::D), CornerId(Position::B),
                         Id(u"BODY"_s));
        if (m_site.model == CappedCornerModel)
            AddCaps();
    }

    void AddStraight()
    {
        m_pieces.Add(EndKind(), m_start, Opening, Id(u"START"_s));
        m_pieces.AddBody(BodyKind(), Id(u"START"_s), Id(u"END"_s), Id(u"BODY"_s));
        m_pieces.Add(EndKind(), m_end, Closing, Id(u"END"_s));
        if (m_site.model == CappedModel || m_site.model == CappedCornerModel)
            AddCaps();
    }

    void AddUpToCornerB()
    {
        m_pieces.Add(ENDPIECE, m_start, Opening, Id(u"START"_s));
        m_pieces.AddBody(BODY, Id(u"START"_s), CornerId(Position::B), Id(u"BODY"_s));
    }

    // Needs one end piece, as the other end is a corner. Its id is worked out first because the
    // body has to name the same one, and it differs on glass.
    void AddCappedWithOneCorner(bool cornerOnB)
    {
        const QString endId = Id(m_onGlass ? u"END_FHT"_s : u"END"_s);
        if (!m_onGlass)
            m_pieces.Add(ENDPIECE_CWALL, m_start, Closing, endId);
        else if (cornerOnB)
            m_pieces.Add(ENDPIECE_CWALL_FHT, m_start, Opening, endId);
        else
            m_pieces.Add(ENDPIECE_CWALL_FHT, m_end, Closing, endId);

        // Ends are named from D's side to B's, so the corner comes last for B and first for D.
        if (cornerOnB)
            m_pieces.AddBody(BodyKind(), endId, CornerId(Position::B), Id(u"BODY"_s));
        else
            m_pieces.AddBody(BodyKind(), CornerId(Position::D), endId, Id(u"BODY"_s));

        // Moves only the start cap towards wall B: a run from -0.8 to 0.8 has its caps at x =
        // -0.66 and 0.8.
        constexpr float StartCapInset = 0.14F;
        AddCaps(StartCapInset);
    }

    void AddCaps(float startInset = 0)
    {
        m_pieces.Add(MIDDLE, m_start + QVector3D(startInset, CapLift, 0), Opening, Id(u"START_MIDDLE"_s));
        m_pieces.Add(MIDDLE, m_end + QVector3D(0, CapLift, 0), Closing, Id(u"END_MIDDLE"_s));
    }

    // Both are borrowed and must outlive the run; LayOutWallC builds each one as a temporary and
    // uses it at once.
    const HandrailSite& m_site;
    HandrailPieceList& m_pieces;
    QVector3D m_start;
    QVector3D m_end;
    bool m_onGlass;
};

} // namespace

std::vector<HandrailPiece> LayOutWallC(const HandrailSite& site, const std::vector<RailData>& runs)
{
    HandrailPieceList pieces(DataConstants::HideGroup::C);
    for (const RailData& rail : runs)
        BackRun(site, rail, pieces).Add();
    return pieces.Take();
}

} // namespace Helvard::AssetDefinitions
