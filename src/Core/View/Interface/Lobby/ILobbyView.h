#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Model/Rooms/TableModels.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/ILobbyListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quadrel::Core {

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
