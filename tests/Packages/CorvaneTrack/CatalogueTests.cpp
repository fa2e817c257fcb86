/*
 * Checks the JSON that the typed catalogue events produce once their setters have been called and
 * they are turned into track events. The checks look for exact pieces of text in the serialized
 * data, so they depend on spelling, quoting and the absence of spaces, and do not notice
 * additional members. A few of them call the parsing and formatting helpers directly.
 */
#include "Packages/CorvaneTrack/CommerceEvents.h"
#include "Packages/CorvaneTrack/ConsentEvents.h"
#include "Packages/CorvaneTrack/GuildEvents.h"
#include "Packages/CorvaneTrack/PerformanceEvents.h"

#include <gtest/gtest.h>

using namespace Corvane::Services::Track;

namespace {

// Returns false both when the member is absent and when the event cannot be built, so a negative
// check does not tell the two apart.
bool Carries(const VTrackEvent& event, std::string_view member)
{
    const auto built = event.ToTrackEvent();
    return built && built->SerializeData().find(member) != std::string::npos;
}

TEST(TrackEventCatalogueTest, EnumerationsAndNumbersTakeTheirWireForms)
{
    VTrackPerformanceThermal thermal;
    thermal.ThermalState(VTrackPerformanceThermal::EThermalState::IOSFair);
    EXPECT_TRUE(Carries(thermal, R"("string3":"iOSFair")"));

    VTrackComplianceAgeGateSubmit submit;
    // Zero has to be written out like other values, not treated as unset. The same event is then
    // used again, which shows that a second call replaces the first value.
    submit.ComplianceSuccess(AgeGate::EComplianceSuccess::ComplianceSuccess_0);
    EXPECT_TRUE(Carries(submit, R"("value":0)"));
    submit.ComplianceSuccess(AgeGate::EComplianceSuccess::ComplianceSuccess_1);
    EXPECT_TRUE(Carries(submit, R"("value":1)"));
    // An unknown status falls back to NotDetermined.
    EXPECT_EQ(VTrackIosAppTrackingTransparencyEvent::ConsentCaptureAuthStatus("maybe"),
              VTrackIosAppTrackingTransparencyEvent::EAttAuthStatus::NotDetermined);
    EXPECT_EQ(VTrackIosAppTrackingTransparencyEvent::ConsentUpdateSurface("out_app"),
              VTrackIosAppTrackingTransparencyEvent::EAttSurface::OutApp);

    VTrackGifts gifts;
    gifts.RelationshipType(static_cast<VTrackGifts::ERelationshipType>(9));
    EXPECT_TRUE(Carries(gifts, R"("kingdom":"friend")"));
    VTrackFriendList friends;
    // An empty list is written as an empty array, not left out.
    friends.Recipient(std::vector<std::int64_t>{});
    EXPECT_TRUE(Carries(friends, R"("targetPlayerIds":[])"));
}

TEST(TrackEventCatalogueTest, ConsentAndAttributionEventsWriteTheirCommonFields)
{
    // Takes the event by value and applies the setters in order, so each row starts from a fresh
    // event. The result is dereferenced unchecked, so the fields given in a row must be enough to
    // build its event.
    const auto filled = []<class Event>(Event event, auto... setters) {
        (setters(event), ...);
        return event.ToTrackEvent()->SerializeData();
    };
    const auto clientId = [](auto& event) { event.ClientId(5); };
    const auto playerId = [](auto& event) { event.PlayerId(42); };
    const auto deviceTs = [](auto& event) { event.ClientDeviceTs(1700000000); };
    // Data owns its text, while the members are views of string literals, which live as long as
    // the program.
    const struct
    {
        std::string Data;
        std::vector<std::string_view> Members;
    } cases[] = {
        {filled(VTrackComplianceAgeGateView(), clientId, playerId), {R"("clientId":5)", R"("playerId":42)"}},
        {filled(VTrackComplianceAgeGateSubmit(), clientId, playerId), {R"("clientId":5)", R"("playerId":42)"}},
        {filled(VTrackComplianceAgeGateProfile(), clientId, playerId), {R"("clientId":5)", R"("playerId":42)"}},
        {filled(VTrackComplianceAgeGateError(), clientId, playerId), {R"("clientId":5)", R"("playerId":42)"}},
        {filled(VTrackIosAttConsentCapture(), deviceTs), {R"("clientDeviceTs":1700000000)"}},
        {filled(VTrackIosAttConsentUpdate(), deviceTs), {R"("clientDeviceTs":1700000000)"}},
        {filled(VTrackIosAppAdCv(), deviceTs, clientId, playerId),
         {R"("clientDeviceTs":1700000000)", R"("clientId":5)", R"("playerId":42)"}},
        {filled(VTrackIosAdnetworkAttributionRegistration(), deviceTs), {R"("clientDeviceTs":1700000000)"}},
        {filled(VTrackWindowsLat(), deviceTs, clientId), {R"("clientDeviceTs":1700000000)", R"("clientId":5)"}},
        {filled(VTrackAdjustDeviceTracking(), deviceTs, clientId),
         {R"("clientDeviceTs":1700000000)", R"("clientId":5)"}},
        {filled(VTrackAppsflyerInitialization(), clientId, playerId), {R"("clientId":5)", R"("playerId":42)"}},
    };
    for (const auto& row : cases)
        for (std::string_view member : row.Members)
            EXPECT_NE(row.Data.find(member), std::string::npos) << member << " in " << row.Data;
}

TEST(TrackEventCatalogueTest, GuildEventsNameTheirActionAndWriteCountsAsText)
{
    VTrackGuildsKickOut kick;
    kick.GuildSource(VTrackGuildSource::Nakama);
    kick.Environment(VTrackGuildEnvironment::Stage);
    kick.GuildId(9);
    kick.MemberCount(12);
    kick.TargetPlayer(77);
    const auto built = kick.ToTrackEvent();
    ASSERT_TRUE(built);
    // The action appears twice: in the event name after "count." and alone as the kingdom. The
    // guild id stays a number, while the member count and the target player become quoted text, so
    // 12 turns into "12".
    EXPECT_EQ(built->EventName, "count.guilds_kick_out");
    for (std::string_view member : {R"("counter":"nakama")", R"("attribute":"stage")", R"("kingdom":"kick_out")",
                                    R"("value":9)", R"("genus":"12")", R"("family":"77")"})
        EXPECT_NE(built->SerializeData().find(member), std::string::npos) << member;
    EXPECT_FALSE(Carries(VTrackGuildsJoin(), "counter"));

    // The same enumerator is written as "rollup" for the guild currency and as "roll_up" for the
    // player currency. The two spellings must not be merged.
    VTrackGuildsUpdateGuildCurrency guild;
    guild.RollUpStatus(VTrackGuildsEvent::ERollUpStatus::RollUp);
    EXPECT_TRUE(Carries(guild, R"("class":"rollup")"));
    VTrackGuildsUpdatePlayerCurrency player;
    player.RollUpStatus(VTrackGuildsEvent::ERollUpStatus::RollUp);
    EXPECT_TRUE(Carries(player, R"("class":"roll_up")"));
    // An unrecognized environment name is read as Dev, even when it begins like another one.
    EXPECT_EQ(VTrackGuildEnumsHelper::ParseGuildEnvironment("Prod2"), VTrackGuildEnvironment::Dev);
    // A rank is written as the role in capitals, a colon and the number.
    EXPECT_EQ((VTrackGuildsRoleRank{VTrackGuildsRoleRank::GuildRole::Member, 3}.ToString()), "MEMBER:3");
}

} // namespace
