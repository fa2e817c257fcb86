#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vured/IVuredLobbyListener.h"
#include "Runtime/Handle.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The Vured lobby: up to three table cards in turn over the period's tables, the window's countdown above them,
/// and the matchmaking overlay. Texts arrive localised.
class IVuredLobbyView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVuredLobbyListener> listener) = 0;
    /// Shows the tables, turned to the card of `index`.
    virtual void UpdateTables(const std::vector<VuredTableModel>& tables, int index) = 0;
    virtual void UpdateBadges(int onlineFriends, bool tosPpUpdated) = 0;
    virtual void UpdateVuredTime(const std::string& text) = 0;
    virtual void SetMatchMakingState(bool isActive) = 0;
    /// Turns to the card of `index` and presses its play button a moment later.
    virtual void SetAutoPlay(int index) = 0;
    virtual void OnLanguageChanged() = 0;
};

} // namespace Quadrel::Core
