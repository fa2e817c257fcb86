#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/ITableFilterListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The room whose tables the filter narrows, in localised texts.
struct TableFilterRoomContent
{
    RoomModel::SpecialRoomType RoomType = RoomModel::SpecialRoomType::None;
    std::string Header;
    std::string RoomName;
    std::string PlayerCount;
    std::string MinStake;
    std::int32_t MinLevel = 0;
};

/// The table filter popup: a list of bet ranges, and in the `Plus` room a table size of 2, 3 or 4 seats.
class ITableFilterView : public virtual IView
{
public:
    virtual void SetListener(Handle<ITableFilterListener> listener) = 0;
    /// Fills the list, selects `selectedIndex` and takes `playerCountFilter` as the seat choice so far.
    virtual void SetBetParameters(int selectedIndex, const std::vector<std::string>& rangeTexts,
                                  TablePlayerCountFilter playerCountFilter) = 0;
    /// In the `Plus` room the seat choice becomes the selector's position.
    virtual void SetRoomContent(const TableFilterRoomContent& content) = 0;
};

/// The table size that the seat selector's position stands for: 2, 3 and 4 seats for 0, 1 and 2, else all tables.
TablePlayerCountFilter PlayerCountFilterAt(int position);

} // namespace Quadrel::Core
