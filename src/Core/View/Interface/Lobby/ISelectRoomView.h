#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/ISelectRoomListener.h"
#include "Core/View/Interface/Lobby/RoomLockReason.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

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
