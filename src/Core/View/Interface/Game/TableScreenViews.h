#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Geometry.h"

#include <cstdint>
#include <vector>

// The two screen views of a table besides the board and the seats: the background behind everything and the HUD with
// the table menu, the stake and the safe.
namespace Quadrel::Core {

/// What every table HUD reports from its slide-out menu.
class IGameListener : public virtual Object
{
public:
    virtual void OnBuyPressed() = 0;
    virtual void OnLeaveTablePressed() = 0;
    /// The screen as it was when the menu opened, as JPEG, or nothing.
    virtual void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) = 0;
    virtual void OnSettingsPressed() = 0;
};

/// What the classic table's HUD reports besides the menu.
class IBasicGameListener : public virtual IGameListener
{
public:
    virtual Platform::Vector3 PlayerViewPosition() const = 0;
    virtual void OnChatPressed() = 0;
    virtual void OnGoToDoublePressed() = 0;
    virtual void OnFillTableButtonPressed() = 0;
};

/// Marks the HUD of any kind of table.
class IBaseGameUIView : public virtual IView
{};

/// The classic table's HUD: the menu, the stake, the safe with its won animation, chat and go double.
class IBasicGameUiView : public virtual IBaseGameUIView
{
public:
    virtual void SetListener(Handle<IBasicGameListener> listener) = 0;
    /// `showFullGameCount` counts the hand that has just ended among the played ones.
    virtual void SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                             ActiveGameModel::GameMode gameType) = 0;
    virtual void GameStarted(bool isSpectator) = 0;
    /// Completes with true once the safe's won animation has played.
    virtual Task<bool> PlaySafeAnimation() = 0;
    virtual void SetFillButtonActive(bool isActive) = 0;
};

/// The felt behind the board, with its premium look for the special rooms.
class IBasicGameBaseUIView : public virtual IView
{
public:
    virtual void ShowPremiumView() = 0;
};

} // namespace Quadrel::Core
