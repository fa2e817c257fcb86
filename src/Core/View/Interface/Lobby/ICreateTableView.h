#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/ICreateTableListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The room that a new table is made in, and the player's means.
struct CreateTableRoomContent
{
    RoomModel::SpecialRoomType RoomType = RoomModel::SpecialRoomType::None;
    std::int64_t MinStake = 0;
    std::int64_t MaxStake = 0;
    /// Opened from the main screen, where the arrows step through the rooms of a kind.
    bool FromMainScreen = false;
    std::int32_t MinLevel = 0;
    std::int64_t UserChips = 0;
};

/// The table creation popup: the stake as a number field and a slider kept in step, the seat count in the `Plus`
/// room, the minimum level in the `Vip` room, and arrows to the neighbouring rooms. Texts arrive localised.
class ICreateTableView : public virtual IView
{
public:
    virtual void SetListener(Handle<ICreateTableListener> listener) = 0;
    /// Starts at a quarter of the player's chips within the range, and reports that stake.
    virtual void SetRoomContent(const CreateTableRoomContent& content) = 0;
    virtual void SetNavigationButtonsActive(bool active) = 0;
    virtual void SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount) = 0;
    virtual void SetButtonsInteractable(bool previousEnabled, bool nextEnabled) = 0;
};

} // namespace Quadrel::Core
