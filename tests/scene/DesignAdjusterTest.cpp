/*
 * Checks how a design is adjusted to its product, its car and the rules before a blueprint is made
 * of it. Each test opens a sample design, puts something out of order and runs the adjustments on
 * it in place. It then compares the notes in the log with the design itself. An empty note means
 * that nothing was reported as changed, which is also how the tests see that a second run finds
 * nothing left to do.
 */
#include "SampleCar.h"
#include "scene/blueprint/BlueprintBuilder.h"

namespace Helvard::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DesignAdjustments : public SampleCar {
protected:
    /// What the adjustments say that they did.
    QString Adjust()
    {
        // Drops the messages of earlier runs, so that the notes come from this run alone.
        log.Clear();
        BlueprintBuilder(product, design).MakeDesignAdjustments();
        const QString heading = u"Following adjustments were done for the design: "_s;
        // The notes follow the heading in one warning. Without such a warning value(0) is an empty
        // text, and so is the result.
        return log.Messages(LogLevel::Warning).filter(heading).value(0).mid(heading.size());
    }
};

TEST_F(DesignAdjustments, APredesignIsMovedToThePreferredPlacesButAUsersDesignIsNot)
{
    for (const bool usersOwn : {true, false}) {
        Open("metro").isCustomDesign = usersOwn;
        // Settles whatever the sample itself needs, so that the later notes concern just the
        // positions changed below.
        Adjust();
        Choice(Type::COP).ChangePositions({u"DX"_s});
        Choice(Type::Handrail).ChangePositions({u"D"_s, u"B"_s});

        const QString notes = Adjust();
        if (usersOwn) {
            EXPECT_EQ(notes, QString());
            EXPECT_THAT(Choice(Type::COP).positions, ElementsAre(u"DX"_s));
        } else {
            EXPECT_THAT(notes.toStdString(), HasSubstr("Repositioned handrail B->D, Repositioned COP DX->"));
            EXPECT_THAT(Choice(Type::Handrail).positions, ElementsAre(u"D"_s));
            // The preferred places must be stable: a second run has nothing to move.
            EXPECT_EQ(Adjust(), QString());
        }
    }
}

TEST_F(DesignAdjustments, AccessoriesFollowTheRulesAndTheCar)
{
    // A through car has a door in place of the back wall.
    Open("fjord", "home").carType = u"TTC"_s;
    EXPECT_THAT(Adjust().toStdString(), HasSubstr("Removed mirrors, Removed handrail"));
    EXPECT_FALSE(design->HasComponentOfType(QStringList{Type::Mirror, Type::Handrail}));

    Open("works", "marine-brenvo").RemoveComponentsOfType(Type::Skirting);
    // A buffer rail without positions has nowhere to go and is removed, while the missing skirting
    // is put back with a finish that the product knows.
    Choice(Type::BufferRail).positions.clear();
    EXPECT_THAT(Adjust().toStdString(), HasSubstr("Added mandatory skirting, Removed bufferrail"));
    EXPECT_TRUE(product->FindFinish(Choice(Type::Skirting).finish));
    EXPECT_FALSE(design->HasComponentOfType(Type::BufferRail));
}

TEST_F(DesignAdjustments, OnlyAWideCarKeepsItsSplitSideWalls)
{
    Open("birch").backWallPanelingType = 5;
    Adjust();
    EXPECT_EQ(Choice(Type::WallB).parts.size(), 3);
    // With this panelling the second and third panel of the back wall end up with one finish.
    EXPECT_EQ(Choice(Type::WallC).parts[1]->finish, Choice(Type::WallC).parts[2]->finish);

    design->carShape = u"DEEP"_s;
    // With no finish of its own the wall answers with that of its first panel. This finish has to
    // survive when the deep car's side walls lose their parts.
    Choice(Type::WallD).finish = u""_s;
    const QString firstPanel = Choice(Type::WallD).Finish();
    Adjust();
    EXPECT_THAT(Choice(Type::WallB).parts, IsEmpty());
    EXPECT_EQ(Choice(Type::WallD).Finish(), firstPanel);
    EXPECT_EQ(Choice(Type::WallC).parts.size(), 3);
}

TEST_F(DesignAdjustments, TheSecondCopOfAThroughCarMirrorsAReplacedFirstOne)
{
    // Pairs each car type with the second COP's place when the first is at A1.
    for (const auto& [carType, across] : {std::pair{u"TTC"_s, u"C2"_s}, std::pair{u"TTC_ENA"_s, u"C1"_s}}) {
        Open("metro", "altavo-500-ena").carType = carType;
        // No product has this component, so the first COP must be replaced before the second can
        // copy it.
        Choice(Type::COP).component = u"withdrawn"_s;

        EXPECT_THAT(Adjust().toStdString(), HasSubstr("Replaced COP, Added second COP"));
        const QString first = Choice(Type::COP).positions.value(0);
        EXPECT_NE(Choice(Type::COP).component, u"withdrawn"_s);
        EXPECT_EQ(Choice(Type::COP2).component, Choice(Type::COP).component);
        // If the first COP is not at A1, the second takes the other place on C: for TTC that is C1
        // instead of C2, for TTC_ENA C2 instead of C1.
        EXPECT_THAT(Choice(Type::COP2).positions,
                    ElementsAre(first == u"A1" ? across : (across == u"C1" ? u"C2"_s : u"C1"_s)));

        Choice(Type::COP).finish = u"ST2"_s;
        // The second COP takes over a new finish without a note.
        EXPECT_EQ(Adjust(), QString());
        EXPECT_EQ(Choice(Type::COP2).finish, u"ST2"_s);
    }
}

TEST_F(DesignAdjustments, ACeilingThatTheRulesRejectIsReplaced)
{
    // The ceiling is rejected for this car shape, so both are set before the adjustment.
    Open("metro", "altavo-500-ena").carShape = u"ENA_17_25_24_4500HMC"_s;
    Choice(Type::Ceiling).component = u"VZ70"_s;

    EXPECT_THAT(Adjust().toStdString(), HasSubstr("Replaced invalid ceiling VZ70 with "));
    EXPECT_NE(Choice(Type::Ceiling).component, u"VZ70"_s);
}

TEST_F(DesignAdjustments, FailsWhenNoCopFits)
{
    Open("metro");
    auto& models = product->componentsData.signalization.copModels;
    for (Data::CopModel& model : models)
        std::erase_if(model.copTypes, [](const auto& option) { return option.id != u"WQN660SWING"; });

    // The message lists each alternative that was tried, so the remaining type must appear in it.
    EXPECT_THAT([&] { Adjust(); }, testing::ThrowsMessage<Failure>(HasSubstr(
                                       "NO COP PASSED RULES FOR THE CAR! Alternatives were: \nWQN660SWING: ")));
}

} // namespace
} // namespace Helvard::Testing
