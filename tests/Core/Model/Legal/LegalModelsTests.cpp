/*
 * Covers shared models for bans, legal consent, server maintenance, themes, popups and the social
 * user. Ban and maintenance cases depend on the fixture's clock, which the maintenance case moves
 * by hand instead of waiting. The remaining cases check conversions and how each model treats
 * unknown or malformed input.
 */
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/FacebookUser.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/ThemeType.h"
#include "Core/Utils/Util.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

class SharedModelsTest : public PlatformTest
{};

TEST_F(SharedModelsTest, BanTypeFollowsTheStatus)
{
    const auto banned = New<UserBannedData>();
    std::vector<BanType> heard;
    banned->OnBanDataReceived.AddForEventLifetime([&](BanType type, const std::string&) { heard.push_back(type); });
    // The end lies in the future by the fixture's clock, not the machine's.
    const std::int64_t tomorrow = (_clock->UtcNow() + TimeSpan::FromDays(1)).ToUnixMilliseconds();
    // The status picks the type, but the last row shows the dsa flag giving its own type. Status
    // 92 and 101 are permanent although an end date is passed as well.
    for (const auto& [status, dsa, type] : std::vector<std::tuple<int, bool, BanType>>{{85, false, BanType::Temporary},
                                                                                       {65, false, BanType::Temporary},
                                                                                       {92, false, BanType::Permanent},
                                                                                       {75, false, BanType::Chat},
                                                                                       {101, false, BanType::Permanent},
                                                                                       {12, true, BanType::Dsa}}) {
        banned->SetBan(status, tomorrow, dsa);
        EXPECT_EQ(banned->Type(), type) << status;
    }
    EXPECT_EQ(heard.size(), 6u);
    // The end arrives as UTC milliseconds and is kept in local time.
    EXPECT_EQ(banned->BanEnd().Kind(), DateTimeKind::Local);
    // This ban takes no status or end, yet it notifies listeners in the same way as SetBan.
    banned->SetRestrictedDeviceBan();
    EXPECT_EQ(heard.back(), BanType::RestrictedDevice);
}

TEST_F(SharedModelsTest, BanMessageNamesTheCauseAndTheEnd)
{
    const auto banned = New<UserBannedData>();
    // Noon UTC keeps the local date on the 20th for offsets from -12 up to just under +12 hours,
    // so the expected text rarely depends on the machine's zone.
    banned->SetBan(85, DateTime(2025, 3, 20, 12, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds(), false);
    EXPECT_EQ(banned->Message(),
              Util::LocalizedFormat("banned_suspended_message", Util::Localized("banned_cause_5"), "20-03-2025"));
    EXPECT_NE(banned->Message().find("20-03-2025"), std::string::npos);
    // A permanent ban uses another text, with the cause but no date, so the end of 0 never shows
    // up.
    banned->SetBan(101, 0, false);
    EXPECT_EQ(banned->Message(), Util::LocalizedFormat("banned_permanent_message", Util::Localized("banned_cause_8")));
}

TEST_F(SharedModelsTest, UnknownLegalStatusKeepsThePreviousOne)
{
    TosPpModel legal;
    legal.SetLegalStatus("mandatory");
    EXPECT_EQ(legal.Status, LegalStatus::Mandatory);
    // An unrecognised status is ignored rather than reset to a default, so the mandatory state
    // survives it.
    legal.SetLegalStatus("sometimes");
    EXPECT_EQ(legal.Status, LegalStatus::Mandatory);

    // The experiment needs both the matching name and a true flag; either one alone leaves it off.
    legal.SetExperiment("Feb2024", false);
    EXPECT_FALSE(legal.IsKestalPpExperimentActive);
    legal.SetExperiment("Mar2024", true);
    EXPECT_FALSE(legal.IsKestalPpExperimentActive);
    legal.SetExperiment("Feb2024", true);
    EXPECT_TRUE(legal.IsKestalPpExperimentActive);
}

TEST_F(SharedModelsTest, MaintenanceCountsWholeMinutesUpAndEnds)
{
    const auto maintenance = New<ServerMaintenanceModel>();
    EXPECT_FALSE(maintenance->MaintenanceOnServer());
    // Minutes are rounded up: 90 seconds give 2, and 60 seconds give exactly 1. Once the given
    // time is reached, maintenance is no longer reported.
    maintenance->SetMaintenance(DateTime::Now().AddSeconds(90));
    EXPECT_TRUE(maintenance->MaintenanceOnServer());
    EXPECT_EQ(maintenance->MinutesUntilMaintenance(), 2);
    _clock->Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(maintenance->MinutesUntilMaintenance(), 1);
    _clock->Advance(TimeSpan::FromSeconds(60));
    EXPECT_FALSE(maintenance->MaintenanceOnServer());
}

TEST(ThemeTypeHelperTest, Conversions)
{
    EXPECT_EQ(ThemeTypeHelper::ToThemeType("summer"), ThemeType::Summer);
    // A name that matches no theme falls back to Default instead of failing.
    EXPECT_EQ(ThemeTypeHelper::ToThemeType("nothing"), ThemeType::Default);
    EXPECT_EQ(ThemeTypeHelper::ToGiftCategory(ThemeType::Winter), 0);
    EXPECT_EQ(ThemeTypeHelper::ToGiftCategory(ThemeType::Autumn), 11000);
    EXPECT_EQ(ThemeTypeHelper::ToGiftCategory(ThemeType::ThemePark), 14000);
    EXPECT_EQ(ThemeTypeHelper::ToAddressableLabelString(ThemeType::Default), "");
    EXPECT_EQ(ThemeTypeHelper::ToAddressableLabelString(ThemeType::ThemePark), "ThemeParkTheme");
}

TEST(BasicPopupModelTest, BuildGivesTheSameModel)
{
    BasicPopupModel::Builder builder;
    // Build hands out the builder's own model, not a copy, so WithOnTop called afterwards still
    // changes the popup already held in first.
    const auto first = builder.SetMessage("a").Build();
    builder.WithOnTop();
    EXPECT_EQ(builder.Build(), first);
    EXPECT_TRUE(first->IsOnTop);
}

TEST(FacebookUserTest, GraphReplyTakesPresentKeysAndRefusesABadId)
{
    using Graph = std::map<std::string, std::string, std::less<>>;
    // Keys missing from the reply leave their field unset, as with the email here.
    const FacebookUser user(Graph{{"id", "123"}, {"name", "Ayşe Kaya"}, {"first_name", "Ayşe"}});
    EXPECT_EQ(user.UserId(), 123);
    EXPECT_EQ(user.FirstName(), "Ayşe");
    EXPECT_FALSE(user.Email());
    // An id that is not a number makes the constructor throw, so no user with a made-up id can
    // exist.
    EXPECT_THROW(FacebookUser(Graph{{"id", "abc"}}), FormatException);
}

} // namespace
