#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/TimeBonus/TimeBonusItemView.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusListener.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusView.h"
#include "Engine/Text/TimerComponent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <string>

namespace Quadrel::Engine {
class TimerComponent;
}

namespace Quadrel::Core {

class IMoveChipAnimation;
class MoveChipAnimation;

/// The time-bonus chest near the local seat: the chest picture with its countdown and progress line, the list of
/// stages that a tap opens, and the chips that fly to the seat after a claim. Fields of its QML: `chestButton`,
/// `chestRemainingTime`, `chestRemainingLine` (its `fill` runs from 1 to 0), `openChest`, `closedChest`,
/// `disabledChest`, `chestListArea`, `row0`..`row5`, `chips`, and the value `moveDuration` in seconds.
class TimeBonusView final : public MonoView, public ITimeBonusView
{
public:
    static constexpr int MaxRows = 6;

    void Initialize(std::shared_ptr<TimeBonusModel> model, Platform::Vector3 endPosition,
                    Handle<ITimeBonusListener> listener, ActiveGameModel::GameMode gameMode) override;
    void OpenChest() override;
    void Tick(int time) override;
    void PassNextPhase(std::int64_t prize, int nextStage) override;
    void StartTimer(int remainingTime) override;
    void PauseTimer() override;
    void CloseChestList() override;

    const TimeBonusItemView& Row(int index) const { return _rows.at(static_cast<std::size_t>(index)); }
    bool IsListOpen() const { return _isOpenChestListArea; }
    bool CanClaim() const { return _canClaim; }
    /// A tap on the chest or a row, as the pointer would give it.
    void Tap();
    /// The amount that can fly from the chest; nothing starts it yet.
    IMoveChipAnimation* MoveChip() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Writes the chest's and the rows' texts again after a change of language.
    void Relabel();
    void PrepareRows(int stage);
    void ShowChest(const char* shown);
    void SetLabel(const std::string& text);
    void SetLineFill(float fill);
    void FlyChips();
    /// The canvas point, y-down from the view's top left, of a world position.
    static QPointF CanvasPoint(Platform::Vector3 world);

    std::shared_ptr<TimeBonusModel> _model;
    Handle<ITimeBonusListener> _listener;
    Platform::Vector3 _endPosition;
    std::array<TimeBonusItemView, MaxRows> _rows;
    Engine::TimerComponent* _timer = nullptr;
    MoveChipAnimation* _moveChip = nullptr;
    /// The timer's ticks and its end, heard while the view is enabled.
    Runtime::Subscriptions _whileEnabled;
    Platform::TweenHandle _flight;
    int _currentTotalTime = 0;
    bool _canClaim = false;
    bool _isOpenChestListArea = false;
    TimeSpan _moveDuration = TimeSpan::FromSeconds(0.8);

    /// The language, for the view's life.
    Runtime::Subscriptions _languageChanged;
};

} // namespace Quadrel::Core
