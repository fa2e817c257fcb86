#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Model/Rooms/TableModels.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/LobbyButtonsListener.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// One recycled card of the table carousel.
class ITableCard : public virtual Object
{
public:
    /// Puts the placeholder picture into every seat.
    virtual void ResetSeatImages() = 0;
    virtual void ShowTable(const std::shared_ptr<TableModel>& table) = 0;
};

using TableCards = std::vector<std::shared_ptr<ITableCard>>;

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

/// A room's screen: the carousel of its tables and the lobby's buttons. Texts arrive localised.
class ILobbyView : public virtual IView
{
public:
    virtual void SetListener(Handle<ILobbyListener> listener) = 0;
    virtual void SetLobbyParameters(const std::string& playerCountText, const std::string& userDisplayName,
                                    RoomModel::SpecialRoomType roomType) = 0;
    /// The list is the current room's own, shared with the model.
    virtual void SetTablesStatus(const std::shared_ptr<TableList>& tables) = 0;
    virtual void SetCcu(const std::string& playerCountText) = 0;
    virtual void UpdateBadges(std::int64_t onlineFriends, bool legalUpdated) = 0;
    virtual void SetRoom(std::int32_t roomId) = 0;
    virtual void OpenAvailableRoom() = 0;
    virtual void OnLanguageChanged(const std::string& playerCountText) = 0;
};

} // namespace Quadrel::Core
