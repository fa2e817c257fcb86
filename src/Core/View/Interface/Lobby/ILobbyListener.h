#pragma once

#include "Core/Model/Rooms/TableModels.h"
#include "Core/View/Interface/Lobby/ILobbyButtonsListener.h"
#include "Core/View/Interface/Lobby/ITableCard.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// A room's screen reports its own buttons and taps here; the shared lobby buttons go to the base listener.
class ILobbyListener : public virtual ILobbyButtonsListener
{
public:
    virtual void OnProfileRequested(const std::string& userId) = 0;
    virtual void OnSitRequested(int seatIndex, const std::shared_ptr<TableModel>& table) = 0;
    virtual void OnPlayNowButtonPressed() = 0;
    virtual void OnCreateTableButtonPressed() = 0;
    virtual void OnFilterTableButtonPressed() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void OnStoreButtonPressed() = 0;
    virtual void OnScrollIndexChanged(int previousIndex, int newIndex, const TableCards& cards,
                                      const TableList& tables) = 0;
    virtual void OnRoomIndexChanged(int roomIndex) = 0;
};

} // namespace Quadrel::Core
