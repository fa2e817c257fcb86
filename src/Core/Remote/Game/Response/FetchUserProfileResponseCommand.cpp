/*
 * Converts a profile reply into a UserProfile and hands it to the profile service in one call. The
 * optional parts, achievements and experience, are copied only when present, and server dates pass
 * through a helper that tolerates bad values. The result code is not consulted here.
 */
#include "Core/Remote/Game/Response/FetchUserProfileResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Profile/IProfileService.h"

namespace Quadrel::Core {

namespace {

/// A date of the server that the calendar cannot hold reads as the earliest date, so the rest of the reply stands.
DateTime FromServerMilliseconds(std::int64_t milliseconds)
{
    try {
        return DateTime::FromUnixMilliseconds(milliseconds);
    } catch (const std::exception&) {
        // Zero milliseconds is the start of 1970 in UTC, well inside the calendar's range.
        return DateTime::FromUnixMilliseconds(0);
    }
}

} // namespace

FetchUserProfileResponseCommand::FetchUserProfileResponseCommand(const ServiceLocatorPtr& locator) :
    _profiles(RequireService<IProfileService>(locator, "the profile service")),
    _user(RequireService<UserModel>(locator, "the user model"))
{}

void FetchUserProfileResponseCommand::ExecuteCommand(FetchUserProfileResponse& reply)
{
    UserProfile profile;
    if (reply.WaitingAchievements) {
        // try_emplace keeps the first entry of an id: if id 3 arrives twice, with counts 5 and 8,
        // the profile shows 5.
        for (const auto& entry : *reply.WaitingAchievements)
            profile.WaitingAchievements.try_emplace(entry.Id, AchievementProgress{.Id = entry.Id,
                                                                                  .UserCount = entry.UserCount,
                                                                                  .Limit = entry.Limit,
                                                                                  .Reward = entry.Reward});
    }
    if (reply.Achievements) {
        // Duplicates are treated the same way, so the first completion date of an id stands.
        for (const auto& entry : *reply.Achievements)
            profile.CompletedAchievements.try_emplace(
                entry.Id, CompletedAchievement{.Id = entry.Id, .Date = FromServerMilliseconds(entry.Date)});
    }
    // Without this block the profile keeps its default experience, while the separate Level below
    // is still set.
    if (reply.ExpInfo)
        profile.ExperienceInfo = UserProfile::Experience{.Level = reply.ExpInfo->Level,
                                                         .Percentage = reply.ExpInfo->Percentage,
                                                         .LevelName = reply.ExpInfo->LevelName.value_or(""),
                                                         .ChipPrize = reply.ExpInfo->ChipPrize,
                                                         .CurrentExp = reply.ExpInfo->CurrentExperience,
                                                         .RequiredExp = reply.ExpInfo->RequiredExp};
    // Compares ids to tell the user's own profile from that of another player.
    profile.IsMe = IsSameUser(_user->UserId, reply.Uid);
    profile.Uid = reply.Uid;
    profile.Name = reply.Name.value_or("");
    profile.Level = reply.Level;
    profile.Chips = reply.Chips;
    profile.GameCount = reply.GameCount;
    profile.WinCount = reply.WinCount;
    profile.JoinDate = FromServerMilliseconds(reply.CreateDate);
    // Handed over last, because the local profile is moved from and must not be read afterwards.
    _profiles->ReceiveProfile(std::move(profile));
}

} // namespace Quadrel::Core
