#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Core/View/Interface/Game/IGameListener.h"

#include <QPointer>

#include <cstdint>

namespace Quadrel::Core {

/// The safe of the table in the HUD: its reward (counted up when the model asks for it), the hands played toward it
/// and what it still needs before it can be won.
class GamePotView
{
public:
    static constexpr TimeSpan RewardCount = TimeSpan::FromSeconds(1.0);

    explicit GamePotView(QQuickItem* hud) : _hud(hud) {}

    void Fill(const GamePotData& pot, bool showFullGameCount);
    /// Advances the reward count; true while it runs.
    bool Step(double deltaSeconds);
    bool IsCounting() const { return _countElapsed >= 0; }

    /// The hands shown as played, between 0 and the hands required.
    static int ShownHands(const GamePotData& pot, bool showFullGameCount);

private:
    void ShowReward(std::int64_t reward);

    QPointer<QQuickItem> _hud;
    GamePotData _pot;
    std::int64_t _lastSafeChips = 0;
    std::int64_t _countFrom = 0;
    double _countElapsed = -1;
};

} // namespace Quadrel::Core
