#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ITrackService;
class TarvoDeviceInfo;
class UserModel;

/// The main screen's register of the cards that advertise the maker's other games, with their click and view
/// analytics, and the opening of a card's store address.
class CrossPromoHelper final : public virtual Object
{
public:
    /// Hands an address to the system; the host's opener by default.
    using UrlOpener = std::function<bool(const std::string&)>;

    CrossPromoHelper(std::shared_ptr<ITrackService> trackService, std::shared_ptr<UserModel> userModel,
                     std::string analyticsFamily, UrlOpener opener = {});

    bool IsCrossPromoAvailable() const { return !_cards.empty(); }
    /// Registers the card under its id, replacing one registered under the same id.
    void AddActiveCrossPromo(const std::shared_ptr<const CrossPromoRoomCard>& card);
    std::shared_ptr<const CrossPromoRoomCard> TryGetCrossPromo(RoomCardId cardId) const;
    void OnCrossPromoClicked(RoomCardId cardId) const;
    void Clear() { _cards.clear(); }
    void SendCrossPromoViewTrack() const;

    /// Opens a card's address. Addresses come from the game server, so only the web and the store schemes (http,
    /// https, market) are handed on, as one argument and never through a shell; anything else is logged and left.
    bool OpenStorePage(const std::string& url) const;

private:
    void Track(const char* counter, const CrossPromoRoomCard& card) const;

    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<UserModel> _userModel;
    std::string _analyticsFamily;
    UrlOpener _opener;
    std::map<RoomCardId, std::shared_ptr<const CrossPromoRoomCard>> _cards;
};

} // namespace Quadrel::Core
