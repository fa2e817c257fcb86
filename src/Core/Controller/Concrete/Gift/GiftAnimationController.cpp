/*
 * Turns the model's gift events into flights between slots registered by id. Loading the flight
 * view starts in the constructor and ends in a shared completion source, on which each gift waits,
 * so a gift sent early is flown once the view is there. Each gift then runs as its own coroutine:
 * it finds both slots, loads the picture, flies it and sets the receiver's icon. Dispose can come
 * during any of these waits, so the disposed flag is checked again after each one.
 */
#include "Core/Controller/Concrete/Gift/GiftAnimationController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

GiftAnimationController::GiftAnimationController(std::shared_ptr<ActiveGameModel> activeGame,
                                                 std::shared_ptr<IGiftSpriteProvider> giftSprites,
                                                 std::shared_ptr<IViewGenerator> viewGenerator) :
    _activeGame(std::move(activeGame)), _giftSprites(std::move(giftSprites)), _viewGenerator(std::move(viewGenerator))
{
    LoadFlightView().Forget();
    if (_activeGame)
        _subscriptions.Add(_activeGame->OnGiftSent, this,
                           [this](const TablePlayerPtr& sender, const TablePlayerPtr& receiver) {
                               OnGiftSent(sender, receiver).Forget();
                           });
}

GiftAnimationController::GiftAnimationController(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    GiftAnimationController(locator.Get<ActiveGameModel>(), locator.Get<IGiftSpriteProvider>(),
                            locator.Get<IViewGenerator>())
{}

GiftAnimationController::~GiftAnimationController()
{
    Dispose();
}

Task<> GiftAnimationController::LoadFlightView()
{
    if (!_viewGenerator)
        co_return;
    ObjectViewData data;
    try {
        data = co_await _viewGenerator->GetViewInWorld<IGiftFlightView>(ViewName::GiftPoolableItem);
    } catch (const std::exception& failure) {
        // Without the flying pictures the seats still show each gift by their own update.
        Logger::Warn("[GiftAnimationController] the flying gifts did not load; gifts are not flown: {0}",
                     std::string(failure.what()));
        // Ends the wait of gifts that arrived during the load; without it they would stay
        // suspended.
        _flightView.TrySetCanceled();
        co_return;
    }
    const auto view = As<IGiftFlightView>(data.ObjectView.Lock());
    // A Dispose during the load found _loadedView still empty, so the view that arrives now has to
    // be disposed here.
    if (_disposed) {
        if (view)
            view->Dispose();
        co_return;
    }
    _loadedView = data.ObjectView;
    if (view)
        _flightView.TrySetResult(view);
}

void GiftAnimationController::SetGiftPlacement(std::shared_ptr<IGiftPlacement> spectatorPlacement)
{
    _spectatorPlacement = std::move(spectatorPlacement);
}

void GiftAnimationController::SetGiftPlacement(Handle<IBasicGameProfileView> seatView)
{
    _basicGameProfileViews.push_back(std::move(seatView));
}

void GiftAnimationController::AddGiftPlacement(std::shared_ptr<IGiftPlacement> placement)
{
    // Null is dropped here because FindPlacement dereferences every slot it holds.
    if (placement)
        _giftPlacements.push_back(std::move(placement));
}

float GiftAnimationController::FlightScale(Platform::Vector2 spriteSize)
{
    // Scales by the larger side, so the proportions stay: a sprite of 1.3 by 0.65 gives 0.65 / 1.3
    // = 0.5. A sprite without size gets GiftWidth itself, which avoids a division by zero.
    const float largest = std::max(spriteSize.X, spriteSize.Y);
    return largest > 0 ? GiftWidth / largest : GiftWidth;
}

std::shared_ptr<IGiftPlacement> GiftAnimationController::FindPlacement(const std::string& id) const
{
    // Ids are asked for at each lookup, not stored on adding, and the first slot that matches
    // wins.
    const auto found = std::ranges::find_if(
        _giftPlacements, [&id](const std::shared_ptr<IGiftPlacement>& slot) { return slot->PlacementId() == id; });
    return found == _giftPlacements.end() ? nullptr : *found;
}

// The players are taken by value, so that the coroutine still holds them after its waits.
Task<> GiftAnimationController::OnGiftSent(std::shared_ptr<TablePlayer> sender, std::shared_ptr<TablePlayer> receiver)
{
    const auto pin = Self(this);
    // The server names no sender when the giver is no longer at the table.
    if (!sender || !receiver)
        co_return;
    const auto view = co_await _flightView.GetTask();
    if (_disposed || !view)
        co_return;
    // A spectator's slot is looked up by position, a seated player's by user id; the receiver is
    // always looked up by user id.
    const std::string senderId =
        sender->IsSpectator() ? std::to_string(sender->Position) : std::to_string(sender->UserId);
    const auto from = FindPlacement(senderId);
    const auto to = FindPlacement(std::to_string(receiver->UserId));
    if (!from || !to || !receiver->CurrentGift || !_giftSprites)
        co_return;
    // Someone who gives to themselves has one slot for both ends, so the flight starts from its
    // parent to have a way to go.
    const Platform::Vector3 start = sender->UserId == receiver->UserId ? from->ParentPosition() : from->Position();
    const Platform::Vector3 end = to->Position();
    // Kept before the waits below, during which the receiver may get another gift.
    const std::shared_ptr<const Gift> gift = receiver->CurrentGift;

    // Loaded for the snowball too: that one flies with its own sprite, but the slot shows this
    // picture on arrival.
    const std::optional<Sprite> picture = co_await _giftSprites->GetSprite(gift->ImageName);
    if (_disposed || !picture) {
        Logger::Info("[GiftAnimationController] no picture for gift {0}; it is not flown", gift->Id);
        co_return;
    }
    GiftFlight flight{.From = start, .To = end};
    if (gift->Id == SnowballGiftId) {
        const std::optional<Sprite> snowball = co_await _giftSprites->GetSprite(std::string(SnowballSprite));
        if (_disposed || !snowball)
            co_return;
        const float scale = FlightScale(view->SpriteSize(*snowball));
        flight.Picture = *snowball;
        // Grows on the way: at a fitting scale of 0.5 it leaves at 0.15 and lands at 0.4.
        flight.StartScale = scale * 0.3f;
        flight.EndScale = scale * 0.8f;
        flight.SpinDegrees = SnowballSpinDegrees;
        flight.Duration = SnowballFlight;
    } else {
        const float scale = FlightScale(view->SpriteSize(*picture));
        flight.Picture = *picture;
        flight.StartScale = flight.EndScale = scale;
        flight.Duration = Flight;
    }
    // Comes before the flight is moved from in the next step, as it still reads the duration.
    to->FadeOut(flight.Duration);
    co_await view->Fly(std::move(flight));
    if (!_disposed)
        to->SetGiftIcon(picture, true);
}

void GiftAnimationController::Dispose()
{
    // The destructor calls this again after an explicit Dispose; the second call does nothing.
    // Setting the flag first also means that a gift resumed by the steps below sees it and stops.
    if (std::exchange(_disposed, true))
        return;
    if (const auto view = _loadedView.Lock())
        view->Dispose();
    _basicGameProfileViews.clear();
    _giftPlacements.clear();
    _spectatorPlacement.reset();
    // Releases gifts that still wait for the view; once the view has been delivered this changes
    // nothing.
    _flightView.TrySetCanceled();
    _subscriptions.Clear();
}

} // namespace Quadrel::Core
