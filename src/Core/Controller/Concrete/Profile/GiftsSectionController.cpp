/*
 * Runs the gift section of a profile: it loads the gifts, sends the chosen one and keeps the cards
 * up to date. Start must come before the loads of Show finish, because their result is dropped
 * unless the section is started. Chip changes, joining the table and sent gifts lead to
 * RefreshCells, which passes the view a fresh State. A choice also blocks further ones until a
 * timer ends, and Dispose stops that timer and the subscriptions.
 */
#include "Core/Controller/Concrete/Profile/GiftsSectionController.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/Async.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

#include <set>

namespace Quadrel::Core {

GiftsSectionController::GiftsSectionController(std::shared_ptr<IGiftSectionView> view, Services services) :
    _view(std::move(view)), _services(std::move(services))
{}

GiftsSectionController::~GiftsSectionController() = default;

void GiftsSectionController::Start()
{
    // Set on each call, ahead of the started check, so a repeated Start renews the listener
    // without subscribing twice.
    if (_view)
        _view->SetListener(Handle<IGiftSectionListener>(this));
    // exchange returns the old value: the first call sees false and goes on, a second sees true
    // and stops here.
    if (std::exchange(_started, true))
        return;
    if (_services.User)
        _whileStarted.Add(_services.User->OnChipsUpdated, this, [this] { RefreshCells(); });
    if (_services.ActiveGame) {
        _whileStarted.Add(_services.ActiveGame->OnMoveSpectatorToPlayer, this, [this] { RefreshCells(); });
        _whileStarted.Add(_services.ActiveGame->OnGiftSent, this, &GiftsSectionController::OnGiftSent);
    }
}

void GiftsSectionController::Dispose()
{
    // The member is emptied before the timer is disposed, so it does not keep pointing at a
    // finished wait.
    if (const auto waitEnd = std::exchange(_waitEnd, nullptr))
        waitEnd->Dispose();
    // Also makes a pending load callback of Show return early, and allows a later Start to
    // subscribe again.
    _started = false;
    _whileStarted.Clear();
}

bool GiftsSectionController::IsMe() const
{
    // The signed-in id is text and the shown one a number, so the number is converted for the
    // comparison; without a signed-in id the answer is false.
    return _services.User && _services.User->UserId && *_services.User->UserId == std::to_string(_currentUserId);
}

std::int64_t GiftsSectionController::CurrentBet() const
{
    const auto& game = _services.ActiveGame;
    // A spectator has no stake: with a game cost of 200, a seated player gets 200 and a spectator
    // 0.
    return !game || game->AmISpectator() ? 0 : game->GameCost;
}

TablePlayerPtr GiftsSectionController::ShownPlayer() const
{
    return _services.ActiveGame ? _services.ActiveGame->GetPlayerFromUserId(std::to_string(_currentUserId)) : nullptr;
}

// Takes a fresh snapshot from the models on each call, so callers should not keep one across a
// change. Without a shown player CurrentGift is null, and IsGiftSelectable then applies no rule
// about a gift already held.
GiftCardState GiftsSectionController::State() const
{
    const TablePlayerPtr shown = ShownPlayer();
    return {.Stake = CurrentBet(),
            .Chips = _services.User ? _services.User->Chips() : 0,
            .CurrentGift = shown ? shown->CurrentGift : nullptr,
            .IsMe = IsMe(),
            .IsWaiting = _isWaitingForAnimation};
}

void GiftsSectionController::Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&)
{
    if (!_view)
        return;
    _view->SetSectionActive(true);
    // Stored before the providers are checked, because IsMe, ShownPlayer and OnGiftSelected all
    // work from this id.
    _currentUserId = userProfile.Uid;
    if (!_services.Gifts || !_services.Sprites)
        return;
    const Task<std::vector<GiftPtr>> gifts = _services.Gifts->GetGifts();
    const Task<SpriteAtlasPtr> atlas = _services.Sprites->GetSpriteAtlas();
    const Task<SpriteAtlasPtr> themeAtlas = _services.Sprites->GetThemeSpriteAtlas();
    // The three loads run side by side and are read only when all have ended. The callback is tied
    // weakly to the controller, so a load does not keep a closed section alive.
    Runtime::WhenAll(std::vector<Task<>>{gifts, atlas, themeAtlas})
        .Callback(Weak(this, [this, gifts, atlas, themeAtlas](const Task<>&) {
            // A catalogue or an atlas that failed leaves the section unfilled.
            if (!_started || !_view || !gifts.IsSucceeded() || !atlas.IsSucceeded() || !themeAtlas.IsSucceeded())
                return;
            std::map<GiftCategory, std::vector<GiftPtr>> byCategory;
            std::set<std::int32_t> seen;
            // Drops null gifts, gifts with a price of 0 and repeated ids, keeping the first. The
            // id is recorded last, so an entry 7 at price 0 does not shut out a later 7 at price
            // 50.
            for (const GiftPtr& gift : gifts.Result())
                if (gift && gift->Price != 0 && seen.insert(gift->Id).second)
                    byCategory[gift->Category].push_back(gift);
            // State is read here and not when Show was called, so chips and stake are those at the
            // end of loading.
            _view->SetData(std::move(byCategory), atlas.Result(), themeAtlas.Result(), State());
        }));
}

void GiftsSectionController::Clear()
{
    if (_view)
        _view->SetSectionActive(false);
}

void GiftsSectionController::RefreshCells()
{
    // Refreshes only while the shown user is found in the active game; otherwise the cards stay as
    // they were.
    if (_view && ShownPlayer())
        _view->RefreshAdapters(State());
}

void GiftsSectionController::OnGiftSelected(std::int32_t giftId)
{
    // Set before the refresh, so the state handed to the view already has IsWaiting and the cards
    // refuse another choice.
    _isWaitingForAnimation = true;
    RefreshCells();
    if (_services.Requests)
        _services.Requests->SendGift({_currentUserId}, giftId);
    if (!_services.Timing)
        return;
    // Stops the timer of an earlier choice, which would otherwise end the new wait too soon.
    if (const auto earlier = std::exchange(_waitEnd, nullptr))
        earlier->Dispose();
    // Held so that a popup closed before the wait ends refreshes nothing.
    _waitEnd = _services.Timing->SetDelayed(TimeSpan::FromSeconds(static_cast<double>(WaitAfterChoice.count())),
                                            Weak(this, [this] {
                                                // Released first, so a later choice or Dispose finds
                                                // no timer that has already fired; the flag is
                                                // cleared before the refresh so the cards open
                                                // again.
                                                _waitEnd.reset();
                                                _isWaitingForAnimation = false;
                                                RefreshCells();
                                            }));
}

void GiftsSectionController::OnGiftSent(const TablePlayerPtr& sender, const TablePlayerPtr& receiver)
{
    // Any gift reaching the shown player changes the cards, whoever sent it; the tracking below is
    // only for gifts the signed-in player sent.
    if (receiver && receiver->UserId == _currentUserId)
        RefreshCells();
    if (!sender || !_services.User || !_services.User->UserId || sender->UserIdText() != *_services.User->UserId ||
        !_services.Track)
        return;
    // The event carries no gift, so the receiver's current one is reported, as it stands when the
    // event arrives.
    const GiftPtr gift = receiver ? receiver->CurrentGift : nullptr;
    const std::string game = _services.ActiveGame ? std::to_string(_services.ActiveGame->GameId) : "";
    // Missing parts leave their separators in place: a gift of price 500 gives the attribute
    // "chip:500" and a missing one "chip:", while the class falls back to ":".
    _services.Track->Track({.Counter = "gift",
                            .Kingdom = "use",
                            .Phylum = _services.ActiveGame ? _services.ActiveGame->Source() : "",
                            .Class = gift ? std::string(EnumName(gift->Category)) + ":" + gift->ImageName : ":",
                            .Family = (receiver ? receiver->UserIdText() : "") + ":" + game,
                            .Genus = _services.User->Genus(),
                            .Attribute = "chip:" + (gift ? std::to_string(gift->Price) : std::string())});
}

void GiftsSectionController::OnGiftSectionEnabled()
{
    if (!_services.Track)
        return;
    _services.Track->Track(
        {.Counter = "click",
         .Kingdom = _services.LocalTracking ? _services.LocalTracking->GetParentPath().value_or("") : "",
         .Phylum = "gift",
         .Class = "click",
         .Family = _services.ActiveGame ? _services.ActiveGame->Source() : "",
         .Genus = _services.User ? _services.User->Genus() : ""});
}

// Decides whether a card can be chosen; the order of the checks matters. A running wait refuses
// everything, even on the player's own profile, where otherwise any gift is allowed. Stake and
// Chips play no part here.
bool IsGiftSelectable(const Gift& gift, const GiftCardState& state)
{
    if (state.IsWaiting)
        return false;
    if (state.IsMe)
        return true;
    // A permanent gift gives way only to a dearer permanent one: if one of price 500 is held,
    // another at 500 is refused, one at 600 is allowed, and gifts of other categories are refused
    // at any price.
    if (state.CurrentGift && state.CurrentGift->Category == GiftCategory::Permanent)
        return gift.Category == GiftCategory::Permanent && gift.Price > state.CurrentGift->Price;
    return true;
}

} // namespace Quadrel::Core
