#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/LobbyButtonsListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

class IVuredLobbyListener : public virtual ILobbyButtonsListener
{
public:
    virtual void OnPlayButtonPressed(std::int64_t tableId) = 0;
    virtual void OnPlayCancelButtonPressed() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void OnInfoButtonPressed() = 0;
    virtual void OnTutorialButtonPressed() = 0;
    virtual void OnFillTableButtonPressed() = 0;
};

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

/// The rules of the Vured mode.
class IVuredInfoListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
};

class IVuredInfoView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVuredInfoListener> listener) = 0;
    /// The rules, in the game's markup.
    virtual void SetInfoText(const std::string& rules) = 0;
    virtual void UpdateVuredTime(const std::string& text) = 0;
};

/// The pages that introduce the Vured mode.
class IVuredTutorialView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVuredInfoListener> listener) = 0;
    virtual void UpdateVuredTime(const std::string& text) = 0;
};

} // namespace Quadrel::Core
