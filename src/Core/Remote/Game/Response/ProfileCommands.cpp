/*
 * Applies profile, achievement and gift replies to the client's models and services. Profiles are
 * converted into the service's own type, and achievements become info-bar messages. Both gift
 * handlers look the players up at the table and end in ShowGiftAtSeat, which waits for the
 * catalogue before it changes the receiver's seat. The gift callbacks therefore hold shared
 * pointers to what they change and never the handler itself.
 */
#include "Core/Remote/Game/Response/ProfileCommands.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

/// A date of the server that the calendar cannot hold reads as the earliest date, so the rest of the reply stands.
DateTime FromServerMilliseconds(std::int64_t milliseconds)
{
    // Caught for each date, so one unreadable date does not cost the profile its other fields.
    try {
        return DateTime::FromUnixMilliseconds(milliseconds);
    } catch (const std::exception&) {
        // The fallback is the Unix epoch, 1 January 1970, which is also what a date of 0 gives.
        return DateTime::FromUnixMilliseconds(0);
    }
}

/// Puts the gift on the receiver's seat once the catalogue has it, and tells the table.
void ShowGiftAtSeat(const std::shared_ptr<IGiftInfoProvider>& gifts, const std::shared_ptr<ActiveGameModel>& game,
                    int giftId, TablePlayerPtr sender, TablePlayerPtr receiver)
{
    // The lambda shares ownership of the model and both players, so they stay alive even if a
    // player leaves before the catalogue answers.
    gifts->GetGift(giftId).Then(
        [game, sender = std::move(sender), receiver = std::move(receiver)](const GiftPtr& gift) {
            if (!gift)
                return;
            // Permanent and other gifts are remembered in separate fields, so giving one kind does
            // not overwrite the other; CurrentGift takes either.
            if (gift->Category == GiftCategory::Permanent)
                receiver->PermanentGift = gift->Id;
            else
                receiver->LastGiftId = gift->Id;
            // The seat gets its own copy and shares no object with the catalogue.
            receiver->CurrentGift = std::make_shared<const Gift>(*gift);
            // Comes after the seat's fields are set, so listeners see the new gift. The sender is
            // null when the giver has no seat at this table.
            game->SentGift(sender, receiver);
        });
}

} // namespace

FetchUserProfileResponseCommand::FetchUserProfileResponseCommand(const ServiceLocatorPtr& locator) :
    _profiles(RequireService<IProfileService>(locator, "the profile service")),
    _user(RequireService<UserModel>(locator, "the user model"))
{}

void FetchUserProfileResponseCommand::ExecuteCommand(FetchUserProfileResponse& reply)
{
    // Filled locally and handed over whole at the end, so the service never sees a half-converted
    // profile.
    UserProfile profile;
    // An absent list leaves its map empty. With try_emplace the first of several entries with the
    // same id stays and later ones are ignored.
    if (reply.WaitingAchievements) {
        for (const auto& entry : *reply.WaitingAchievements)
            profile.WaitingAchievements.try_emplace(entry.Id, AchievementProgress{.Id = entry.Id,
                                                                                  .UserCount = entry.UserCount,
                                                                                  .Limit = entry.Limit,
                                                                                  .Reward = entry.Reward});
    }
    if (reply.Achievements) {
        for (const auto& entry : *reply.Achievements)
            profile.CompletedAchievements.try_emplace(
                entry.Id, CompletedAchievement{.Id = entry.Id, .Date = FromServerMilliseconds(entry.Date)});
    }
    // Without this block the experience keeps the value a new UserProfile has, which is not the
    // same as a block of zeros being received.
    if (reply.ExpInfo)
        profile.ExperienceInfo = UserProfile::Experience{.Level = reply.ExpInfo->Level,
                                                         .Percentage = reply.ExpInfo->Percentage,
                                                         .LevelName = reply.ExpInfo->LevelName.value_or(""),
                                                         .ChipPrize = reply.ExpInfo->ChipPrize,
                                                         .CurrentExp = reply.ExpInfo->CurrentExperience,
                                                         .RequiredExp = reply.ExpInfo->RequiredExp};
    // The reply's number is compared with the user model's decimal text; without a signed-in id
    // this is false.
    profile.IsMe = IsSameUser(_user->UserId, reply.Uid);
    profile.Uid = reply.Uid;
    profile.Name = reply.Name.value_or("");
    profile.Level = reply.Level;
    profile.Chips = reply.Chips;
    profile.GameCount = reply.GameCount;
    profile.WinCount = reply.WinCount;
    profile.JoinDate = FromServerMilliseconds(reply.CreateDate);
    _profiles->ReceiveProfile(std::move(profile));
}

AchievementResponseCommand::AchievementResponseCommand(const ServiceLocatorPtr& locator) :
    _achievements(RequireService<IAchievementInfoProvider>(locator, "the achievement catalogue")),
    _infoBar(RequireService<InfoBarModel>(locator, "the info bar"))
{}

void AchievementResponseCommand::ExecuteCommand(AchievementResponse& reply)
{
    if (!reply.Achievements)
        return;
    for (const EarnedAchievement& earned : *reply.Achievements) {
        // The message's code is used only for this lookup. The text key below is built from the id
        // of the catalogue's entry.
        const std::optional<Achievement> achievement = _achievements->GetAchievement(earned.Code);
        if (!achievement)
            continue;
        // An entry with id 7 takes its title from the key "achievement_7_title"; that localized
        // title is then put into the announcement.
        const std::string title = Util::Localized(Format("achievement_{0}_title", achievement->Id));
        _infoBar->AddMessage(Util::LocalizedFormat("achievement_popup_text", title));
    }
}

GiftResponseCommand::GiftResponseCommand(const ServiceLocatorPtr& locator) :
    _user(RequireService<UserModel>(locator, "the user model")),
    _requests(RequireService<IRequestService>(locator, "the request service")),
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _gifts(RequireService<IGiftInfoProvider>(locator, "the gift catalogue")),
    _popups(OptionalService<IBasicPopupManager>(locator))
{}

void GiftResponseCommand::ExecuteCommand(GiftResponse& reply)
{
    // A refused gift leaves seats and balances alone and only raises the error popup.
    if (reply.ErrorCode != ServerError::Ok) {
        ShowGenericErrorPopup();
        return;
    }
    // The table is searched by text ids, so the reply's numbers are written in decimal first: 42
    // becomes "42".
    const TablePlayerPtr receiver = _game->GetPlayerFromUserId(std::to_string(reply.ReceiverUid));
    const TablePlayerPtr sender = _game->GetPlayerFromUserId(std::to_string(reply.SenderUid));
    if (IsSameUser(_user->UserId, reply.SenderUid)) {
        Logger::Info("I sent gift to {0}", reply.ReceiverUid);
        // Only the seat's figure changes here: 500 chips and a price of 120 leave 380. The user
        // model's balance waits for the answer to SendGetChips.
        if (sender)
            sender->Chips = SaturatingSub(sender->Chips, reply.GiftPrice);
        _requests->SendGetChips();
    } else {
        Logger::Info("{0} sent gift to {1}", reply.SenderUid, reply.ReceiverUid);
        if (sender)
            sender->Chips = SaturatingSub(sender->Chips, reply.GiftPrice);
    }
    // Checked after the payment, because the giver has paid even when the receiver is not seated
    // here.
    if (!receiver)
        return;
    if (IsSameUser(_user->UserId, reply.ReceiverUid)) {
        // Asked before either catalogue request, so a blocked gift changes neither the user model
        // nor the receiver's seat. The giver's seat has already paid by then.
        if (_friends->IsBlockedUser(std::to_string(reply.SenderUid))) {
            Logger::Info("I did not receive gift, because user is blocked!");
            return;
        }
        // Captures the user model and not this, so the callback does not depend on the handler
        // still existing.
        _gifts->GetGift(reply.GiftId).Then([user = _user](const GiftPtr& gift) {
            // Only a permanent gift is recorded on the user; other kinds appear on the seat alone.
            if (gift && gift->Category == GiftCategory::Permanent)
                user->PermanentGiftId = gift->Id;
        });
    }
    // Makes its own catalogue request, so it does not rely on the one above having completed.
    ShowGiftAtSeat(_gifts, _game, reply.GiftId, sender, receiver);
}

void GiftResponseCommand::ShowGenericErrorPopup() const
{
    // The popup manager is optional; without it the error passes unseen.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("generic_error"))
                                      .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

SendGiftResponseCommand::SendGiftResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _gifts(RequireService<IGiftInfoProvider>(locator, "the gift catalogue")),
    _user(RequireService<UserModel>(locator, "the user model"))
{}

void SendGiftResponseCommand::ExecuteCommand(SendGiftResponse& reply)
{
    if (reply.ErrorCode != ServerError::Ok || !reply.ReceiversUid)
        return;
    const std::string senderId = reply.SenderUid.value_or("");
    const TablePlayerPtr sender = _game->GetPlayerFromUserId(senderId);
    for (const std::string& receiverId : *reply.ReceiversUid) {
        const TablePlayerPtr receiver = _game->GetPlayerFromUserId(receiverId);
        // The gift may name players who are not at this table; they are passed over and the loop
        // goes on.
        if (!receiver)
            continue;
        // Both sides are text here, so no conversion is needed. A user id that is not set equals
        // no receiver.
        if (_user->UserId == receiverId && _friends->IsBlockedUser(senderId)) {
            Logger::Info("I did not receive gift, because user is blocked!");
            return;
        }
        ShowGiftAtSeat(_gifts, _game, reply.GiftId, sender, receiver);
    }
}

} // namespace Quadrel::Core
