#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Why a room of the room selection card cannot be entered; a set of flags.
enum class RoomLockReason : std::int32_t {
    None = 0,
    NotEnoughLevel = 1,
    NotEnoughChips = 2,
    TooGoodToPlay = 4,
    NotEnoughBoughtChips = 8
};
QUADREL_ENUM(RoomLockReason, None, NotEnoughLevel, NotEnoughChips, TooGoodToPlay, NotEnoughBoughtChips)

constexpr RoomLockReason operator|(RoomLockReason left, RoomLockReason right)
{
    return static_cast<RoomLockReason>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}
/// Whether `reason` holds any of the flags in `flags`.
constexpr bool HasAny(RoomLockReason reason, RoomLockReason flags)
{
    return (static_cast<std::int32_t>(reason) & static_cast<std::int32_t>(flags)) != 0;
}

class ISelectRoomListener : public virtual Object
{
public:
    virtual void OnAcceptButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPrevRoomButtonPressed() = 0;
    virtual void OnNextRoomButtonPressed() = 0;
    virtual void OnFindOpponentButtonPressed() = 0;
    virtual void OnStoreButtonPressed() = 0;
};

/// The room selection card: one room at a time, either its stakes and an accept button or the reason it is locked.
/// Texts arrive localised and are drawn literally.
class ISelectRoomView : public virtual IView
{
public:
    virtual void SetListener(Handle<ISelectRoomListener> listener) = 0;
    virtual void SetButtonsInteractable(bool previousEnabled, bool nextEnabled) = 0;
    virtual void SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount) = 0;
    /// The joinable layout. The arrows show only when the card was opened from a room card; the minimum level only
    /// for the VIP room.
    virtual void SetRoomContent(RoomModel::SpecialRoomType roomType, std::int64_t minStake, std::int64_t maxStake,
                                std::int64_t minChips, bool isFromRoomCard, std::int32_t userLevel,
                                std::int32_t minLevel) = 0;
    /// The locked layout, with the store or the find-opponent button as the reason calls for.
    virtual void SetWarningContent(RoomLockReason reason, const std::string& description, const std::string& title) = 0;
    /// The bottom buttons of a locked Plus room.
    virtual void SetButtonsStatus(RoomLockReason reason) = 0;
};

} // namespace Quadrel::Core
