/*
 * Checks the JSON calls that both overloads of MigrationStep produce, using a recording service in
 * place of the real one. The calls are read by position, so the order of the three steps matters.
 */
#include "Packages/CorvaneAuthentication/MigrationFlowTracking.h"

#include "Packages/CorvaneAuthentication/SandboxIdentityFixture.h"

#include <gmock/gmock.h>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

TEST(MigrationFlowTracking, EachStepIsACountOfItsOwnCounter)
{
    const auto service = New<RecordingTrackService>();
    Impl::MigrationFlowTracking tracking(service);
    tracking.MigrationStep(TrackMigrateState::Migrate, TrackMigrateInfo::Initiate, TrackMigrateSource::Anon, "x");
    tracking.MigrationStep(TrackMigrateState::Login, TrackMigrateInfo::Fail, TrackMigrateSource::None, std::nullopt);
    tracking.MigrationStep(TrackMigrateAction::Click, std::nullopt);
    // An assertion that stops the test, since the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(service->Calls.size(), 3U);
    EXPECT_THAT(service->Calls[0], HasSubstr(R"("counter":"vyis_migration",)"));
    EXPECT_THAT(service->Calls[0], HasSubstr(R"("value":1,)"));
    EXPECT_THAT(service->Calls[0],
                HasSubstr(R"("kingdom":"migrate","phylum":"initiate","class":"anon","family":"x","genus":"2")"));
    // The second step on the same tracking object carries 2 after 1, so the value is a running
    // count and not a fixed 1.
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("value":2,)"));
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("kingdom":"login","phylum":"fail")"));
    EXPECT_THAT(service->Calls[1], HasSubstr(R"("genus":"-3")"));
    EXPECT_THAT(service->Calls[2],
                HasSubstr(R"("kingdom":"facebook_auth","phylum":"reconnect","class":"click","genus":"2")"));
}

} // namespace
