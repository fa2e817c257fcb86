/*
 * Looks a gift up in the catalogue and, once found, stores it on the receiver's seat and announces
 * it through the table model.
 */
#include "Core/Remote/Game/Response/GiftAtSeat.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"

namespace Quadrel::Core {

void ShowGiftAtSeat(const std::shared_ptr<IGiftInfoProvider>& gifts, const std::shared_ptr<ActiveGameModel>& game,
                    int giftId, TablePlayerPtr sender, TablePlayerPtr receiver)
{
    // The callback owns its pointers, so the seats and the model outlive a late answer. The
    // receiver must not be null.
    gifts->GetGift(giftId).Then(
        [game, sender = std::move(sender), receiver = std::move(receiver)](const GiftPtr& gift) {
            if (!gift)
                return;
            if (gift->Category == GiftCategory::Permanent)
                receiver->PermanentGift = gift->Id;
            else
                receiver->LastGiftId = gift->Id;
            receiver->CurrentGift = std::make_shared<const Gift>(*gift);
            // Announced last, so whoever reacts finds the seat's gift fields already set.
            game->SentGift(sender, receiver);
        });
}

} // namespace Quadrel::Core
