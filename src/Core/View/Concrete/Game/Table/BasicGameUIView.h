/*
 * Declares the classic table's HUD, which adds the stake, the safe and chat to the shared menu.
 * The listener set here serves both this class's own presses and those of the base class, which
 * asks for it through GameListener. The safe's view is made in Awake and is null until then.
 */
#pragma once

#include "Core/View/Concrete/Game/Table/BaseGameUIView.h"
#include "Core/View/Concrete/Game/Table/GamePotView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Core/View/Interface/Game/IGameListener.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// The classic table's HUD: the menu, the stake, the safe with its won animation, and chat.
class BasicGameUIView final : public BaseGameUIView, public IBasicGameUiView
{
public:
    /// How long the safe swells and settles when it is won.
    static constexpr TimeSpan SafeAnimation = TimeSpan::FromSeconds(1.6);

    void SetListener(Handle<IBasicGameListener> listener) override { _listener = std::move(listener); }
    void SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                     ActiveGameModel::GameMode gameType) override;
    // Decides for the game that starts whether OnGoToDoublePressed reaches the listener; a
    // spectator's press is dropped.
    void GameStarted(bool isSpectator) override { _isSpectator = isSpectator; }
    Task<bool> PlaySafeAnimation() override;
    void SetFillButtonActive(bool isActive) override;
    void OnGoToDoublePressed();
    void OnChatPressed();

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    // Locked anew at each call, and null when no listener is there, so callers test the result.
    std::shared_ptr<IGameListener> GameListener() const override { return _listener.Lock(); }

private:
    Handle<IBasicGameListener> _listener;
    std::unique_ptr<GamePotView> _pot;
    bool _isSpectator = false;
};

} // namespace Quadrel::Core
