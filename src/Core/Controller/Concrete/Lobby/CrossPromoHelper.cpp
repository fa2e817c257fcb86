/*
 * Keeps the promotion cards in a map by id, turns views and clicks on them into tracking events,
 * and opens a card's store address. A card has to be added before its click counts, since an
 * unknown id is ignored without a message. Opening an address does not depend on the map.
 */
#include "Core/Controller/Concrete/Lobby/CrossPromoHelper.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Net/Uri.h"

#include <array>
#include <string_view>

namespace Quadrel::Core {

namespace {

constexpr std::array<std::string_view, 3> StorePageSchemes = {"http", "https", "market"};

} // namespace

CrossPromoHelper::CrossPromoHelper(std::shared_ptr<ITrackService> trackService, std::shared_ptr<UserModel> userModel,
                                   std::string analyticsFamily, UrlOpener opener) :
    _trackService(std::move(trackService)), _userModel(std::move(userModel)),
    _analyticsFamily(std::move(analyticsFamily)), _opener(std::move(opener))
{
    // Calling an empty std::function throws, so a missing opener is replaced here and
    // OpenStorePage can call it without a test.
    if (!_opener)
        _opener = [](const std::string& url) { return Platform::OpenUrl(url); };
}

void CrossPromoHelper::AddActiveCrossPromo(const std::shared_ptr<const CrossPromoRoomCard>& card)
{
    // Null cards are kept out, which lets the view tracking dereference each stored card
    // unchecked.
    if (card)
        _cards[card->CardId] = card;
}

std::shared_ptr<const CrossPromoRoomCard> CrossPromoHelper::TryGetCrossPromo(RoomCardId cardId) const
{
    const auto found = _cards.find(cardId);
    return found == _cards.end() ? nullptr : found->second;
}

void CrossPromoHelper::OnCrossPromoClicked(RoomCardId cardId) const
{
    if (const auto card = TryGetCrossPromo(cardId))
        Track("click", *card);
}

void CrossPromoHelper::SendCrossPromoViewTrack() const
{
    // Sends one event for each card, in the order of the ids, as the map is sorted by them.
    for (const auto& [id, card] : _cards)
        Track("view", *card);
}

void CrossPromoHelper::Track(const char* counter, const CrossPromoRoomCard& card) const
{
    if (!_trackService)
        return;
    _trackService->Track({.Counter = counter,
                          .Kingdom = "cross_card:lobby",
                          .Phylum = std::to_string(card.GameId),
                          .Class = "chip:0:0",
                          .Family = _analyticsFamily,
                          .Genus = _userModel ? _userModel->Genus() : "",
                          .Value = 0,
                          .Attribute = _userModel ? _userModel->SessionId.value_or("") : ""});
}

bool CrossPromoHelper::OpenStorePage(const std::string& url) const
{
    const auto uri = Platform::Uri::TryParse(url);
    if (!uri || std::ranges::find(StorePageSchemes, uri->Scheme) == StorePageSchemes.end()) {
        Logger::Warn("[CrossPromoHelper] refused to open a card's address that is no web or store page");
        return false;
    }
    // Passes on the parsed address written out again and not the received text, so the opener gets
    // the same address whose scheme was tested.
    return _opener(uri->ToString());
}

} // namespace Quadrel::Core
