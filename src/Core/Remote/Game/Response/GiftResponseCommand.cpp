/*
 * Handles a gift given at the table, whoever gave it. The price comes off the giver's seat first,
 * then the receiver's side is settled: a gift to the user is checked against the block list and,
 * if permanent, noted on the user model. Last, the shared seat helper shows the gift. Catalogue
 * lookups complete through callbacks, so the gift can appear after the handler has returned.
 */
#include "Core/Remote/Game/Response/GiftResponseCommand.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/GiftAtSeat.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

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
    // A refused gift changes no chips and no seat; the user only sees a popup.
    if (reply.ErrorCode != ResultCode::Ok) {
        ShowGenericErrorPopup();
        return;
    }
    const TablePlayerPtr receiver = _game->GetPlayerFromUserId(std::to_string(reply.ReceiverUid));
    const TablePlayerPtr sender = _game->GetPlayerFromUserId(std::to_string(reply.SenderUid));
    if (IsSameUser(_user->UserId, reply.SenderUid)) {
        Logger::Info("I sent gift to {0}", reply.ReceiverUid);
        // The giver may have left the table, so the seat can be null. A seat with 500 chips and a
        // gift of 120 is left with 380.
        if (sender)
            sender->Chips = SaturatingSub(sender->Chips, reply.GiftPrice);
        _requests->SendGetChips();
    } else {
        Logger::Info("{0} sent gift to {1}", reply.SenderUid, reply.ReceiverUid);
        if (sender)
            sender->Chips = SaturatingSub(sender->Chips, reply.GiftPrice);
    }
    // Checked after the payment, so the giver's seat is charged even when the receiver is no
    // longer seated.
    if (!receiver)
        return;
    if (IsSameUser(_user->UserId, reply.ReceiverUid)) {
        // Returning here skips the seat display too, while the sender's seat stays charged.
        if (_friends->IsBlockedUser(std::to_string(reply.SenderUid))) {
            Logger::Info("I did not receive gift, because user is blocked!");
            return;
        }
        // The callback holds the user model itself rather than this command, so it does not depend
        // on the command's lifetime.
        _gifts->GetGift(reply.GiftId).Then([user = _user](const GiftPtr& gift) {
            if (gift && gift->Category == GiftCategory::Permanent)
                user->PermanentGiftId = gift->Id;
        });
    }
    ShowGiftAtSeat(_gifts, _game, reply.GiftId, sender, receiver);
}

void GiftResponseCommand::ShowGenericErrorPopup() const
{
    // The popup manager is optional; without one the error stays silent.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("generic_error"))
                                      .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

} // namespace Quadrel::Core
