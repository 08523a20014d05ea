/*
 * Builds small handrail sites and rails from literals, runs the wall layout functions for walls B,
 * C and D on them, and compares the pieces that come back. Most checks reduce a layout to its
 * piece kinds in order, joined into one string, so a changed order fails as well as a changed
 * kind. One test also checks positions in metres against rails given in centimetres, and the last
 * checks that the ids tying bodies to their end pieces hold across walls.
 */
#include "platform/core/Text.h"
#include "scene/pieces/HandrailWalls.h"
#include "support/Geometry.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace AssetDefinitions;
using Data::RailData;
using Pieces = std::vector<HandrailPiece>;

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Leaving out `glassAt` gives a site without a glass component. An empty string still sets the
// component but names no position, and the layout treats the two differently: wall C of a site
// with "" gets the FHT pieces.
HandrailSite Site(const char* model, const char* walls, const char* cops = "A1", const char* glassAt = nullptr)
{
    return {QString::fromLatin1(model),
            Words(walls),
            Words(cops),
            glassAt ? u"GLASS_C_FHT"_s : QString(),
            Words(glassAt),
            1.1F,
            2.1F};
}

// Needs at least two numbers. A third alone stays in `rawData`, as in {10, 50, 100}, where it
// leads to a fixing between body and end piece; from four on, the third and fourth also become the
// second stretch.
RailData Rail(std::vector<float> centimetres)
{
    RailData rail{.start = centimetres[0], .end = centimetres[1], .height = 90, .rawData = centimetres};
    if (centimetres.size() > 3) {
        rail.start2 = centimetres[2];
        rail.end2 = centimetres[3];
    }
    return rail;
}

QString Kinds(const Pieces& pieces)
{
    QStringList kinds;
    for (const HandrailPiece& piece : pieces)
        kinds.append(piece.piece);
    return kinds.join(u' ');
}

TEST(HandrailLayout, ALongStraightRailGetsTwoExtraFixings)
{
    // The rail runs from 30 to 230 cm, so its ends lie at z 0.3 and 2.3. Half the site's 1.1 gives
    // x -0.55, and height 90 gives y 0.9. Each fixing sits 0.378 from an end: 2.3 - 0.378 = 1.922
    // and 0.3 + 0.378 = 0.678.
    const Pieces pieces = LayOutWallD(Site("TQ64", "D", "A1 C2"), {Rail({30, 230})});

    ASSERT_EQ(Kinds(pieces), u"endPiece body endPiece fixing fixing"_s);
    EXPECT_EQ(pieces[1].connect.ToString(), u"D_A1C2_0_TQ64_START <-> D_A1C2_0_TQ64_END"_s);
    EXPECT_THAT(pieces[0].position, IsAt(-0.55, 0.9, 0.3));
    EXPECT_THAT(pieces[0].rotation, IsTurned(0, 180, 0));
    EXPECT_THAT(pieces[2].position, IsAt(-0.55, 0.9, 2.3));
    EXPECT_THAT(pieces[2].scale, IsAt(-1, 1, 1));
    EXPECT_THAT(pieces[3].position, IsAt(-0.55, 0.9, 1.922));
    EXPECT_THAT(pieces[4].position, IsAt(-0.55, 0.9, 0.678));

    // A rail of 180 cm, from -195 to -15, gets no extra fixings.
    EXPECT_EQ(Kinds(LayOutWallB(Site("TQ64", "B"), {Rail({-195, -15})})), u"endPiece body endPiece"_s);
}

TEST(HandrailLayout, TheFormFollowsModelWallsCopAndGlass)
{
    struct Case {
        // One pointer type holds all three layout functions, so their signatures must stay the
        // same.
        decltype(&LayOutWallB) layOut;
        HandrailSite site;
        std::vector<RailData> runs;
        const char* kinds;
    };
    const RailData one = Rail({10, 100});
    // Neighbouring rows often differ in a single input, which shows what that input decides.
    // Moving the cop from A1 to D2, for example, turns the corner of wall D into a plain end
    // piece.
    for (const Case& c : std::vector<Case>{
             {LayOutWallD, Site("TQ81TR", "D C"), {one}, "endPiece body cornerStart cornerEnd"},
             {LayOutWallD, Site("TQ81TR", "D C", "D2"), {one}, "endPiece body endPiece"},
             {LayOutWallD, Site("TQ81TR", "D C", "A1", "C"), {one}, "endPiece body cornerStart cornerEndFHT"},
             {LayOutWallD, Site("TQ64", "D", "A1", "D1"), {Rail({10, 50, 100})}, "endPiece body fixing endPiece"},
             {LayOutWallD,
              Site("TQ64", "D", "A1", "D1 C"),
              {one},
              "endPiece body cornerStartNoFixing cornerEndFHT middle"},
             {LayOutWallB,
              Site("TQ81TR", "B C"),
              {one, one},
              "endPiece body endPiece cornerEnd cornerStartReverse body endPiece"},
             {LayOutWallB,
              Site("TQ64", "B", "A1", "B2 C"),
              {one},
              "cornerEndFHT cornerStartNoFixingReverse body middle endPiece"},
             {LayOutWallC, Site("TQ64", "C"), {one}, "endPiece body endPiece"},
             {LayOutWallC,
              Site("TQ81", "C", "A1", ""),
              {one},
              "endPieceCWallFHT bodyFHT endPieceCWallFHT middle middle"},
             {LayOutWallC,
              Site("TQ81_TQ64", "C"),
              {one},
              "endPieceCWallRegulation bodyCWallRegulation endPieceCWallRegulation middle middle"},
             {LayOutWallC, Site("TQ64TR", "B C D"), {one}, "body"},
             {LayOutWallC, Site("TQ64TR", "B C D", "D2"), {one}, "endPiece body"},
             {LayOutWallC, Site("TQ64TR", "B C D", "B1"), {one}, "endPiece body endPiece"},
             {LayOutWallC, Site("TQ81TR", "C D"), {one}, "endPieceCWall body middle middle"},
         })
        EXPECT_EQ(Kinds(c.layOut(c.site, c.runs)), QString::fromLatin1(c.kinds));
}

TEST(HandrailLayout, EveryBodyIsDistinctAndJoinsTwoPiecesThatExist)
{
    const std::vector<RailData> twoStretches{Rail({10, 60, 80, 150})};
    for (const HandrailSite& site :
         {Site("TQ81TR", "D C"), Site("TQ81TR", "B C"), Site("TQ81TR", "B C", "A1", "C"), Site("TQ81TR", "B C D", "D2"),
          Site("TQ64TR", "B C"), Site("TQ81TR", "B C D", "A1", "B1 C D1"), Site("TQ64", "B D", "A1", "B1 D1")}) {
        SCOPED_TRACE((site.model + site.positions.join(u' ') + site.glassPositions.join(u' ')).toStdString());
        // Pieces of all walls are gathered before any check, because a body may join a piece that
        // another wall laid out.
        Pieces pieces;
        for (const auto& [wall, layOut] :
             {std::pair{u"B"_s, &LayOutWallB}, std::pair{u"C"_s, &LayOutWallC}, std::pair{u"D"_s, &LayOutWallD}}) {
            if (site.positions.contains(wall))
                std::ranges::move(layOut(site, twoStretches), std::back_inserter(pieces));
        }
        for (const HandrailPiece& body : pieces) {
            if (!body.piece.startsWith(u"body"))
                continue;
            // A body's id must be unique, while the pieces it joins need only exist.
            EXPECT_EQ(std::ranges::count(pieces, body.id, &HandrailPiece::id), 1);
            EXPECT_GT(std::ranges::count(pieces, body.connect.fromId, &HandrailPiece::id), 0);
            EXPECT_GT(std::ranges::count(pieces, body.connect.toId, &HandrailPiece::id), 0);
        }
    }
}

} // namespace
} // namespace Helvard::Testing
