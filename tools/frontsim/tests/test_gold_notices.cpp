// The gold risk and bulletin data of the demo set, and the cycle of
// occasional gold events that the run command sends.
#include "frontsim/DemoData.h"
#include "frontsim/FrontSim.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldNoticeAnswers.h"
#include "frontsim/GoldNoticeEvents.h"

#include <gtest/gtest.h>

namespace {

// Loads the demo set's notice data and checks its shape: two risk notices of twelve fields each,
// and two member bulletins whose first has the number B0001.
TEST(GoldNoticeAnswers, DemoSetHasRiskNoticesAndMemberBulletins)
{
    frontsim::GoldNoticeAnswers notices;
    ASSERT_TRUE(notices.Load(frontsim::DemoData::DefaultPath()));
    ASSERT_EQ(notices.Notices().size(), 2u);
    for (const auto& row : notices.Notices())
        EXPECT_EQ(row.size(), 12u);
    ASSERT_EQ(notices.MemberBulletins().size(), 2u);
    EXPECT_EQ(notices.MemberBulletins()[0][0], "B0001");
    // The first bulletin's text field still holds the percent-encoded "%0A" after loading, so its
    // line breaks are kept in that encoded form.
    EXPECT_NE(notices.MemberBulletins()[0][2].find("%0A"), std::string::npos);
}

TEST(GoldNoticeEvents, StepsThroughStateBulletinsRiskAndDegree)
{
    frontsim::FrontSim sim;
    frontsim::GoldDemoData gold;
    ASSERT_TRUE(gold.Load(frontsim::GoldDemoData::DefaultPath()));
    // The broadcaster sends over the sim's broadcast channel using the gold demo data, and the
    // event cycle draws on both it and the loaded notices.
    frontsim::GoldBroadcaster broadcaster(sim.Broadcast(), gold);
    frontsim::GoldNoticeAnswers notices;
    ASSERT_TRUE(notices.Load(frontsim::DemoData::DefaultPath()));
    frontsim::GoldNoticeEvents events(broadcaster, notices);
    std::vector<std::string> names;
    // Each Step sends one event and returns its name; after state, bourse, member, risk and degree
    // the sixth step is state again.
    for (int i = 0; i < 6; ++i)
        names.push_back(events.Step());
    EXPECT_EQ(names, (std::vector<std::string>{"state", "bourse", "member", "risk", "degree", "state"}));
}

} // namespace
