#pragma once

#include "Platform/Tween/Tween.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

enum class GameProfileGainLoseType { GainCoin = 0, LoseCoin = 1, GainTicket = 2, LoseTicket = 3 };

/// What a seat's burst shows; the burst reads the amount and the kind only.
struct GameProfileGainLoseModel
{
    std::int64_t Amount = 0;
    GameProfileGainLoseType GainLoseType = GameProfileGainLoseType::GainCoin;
    std::int64_t NewChips = 0;
    std::int64_t NewTickets = 0;
    std::int32_t NewLevel = 0;
    std::int64_t LastChips = 0;
    std::int64_t LastTickets = 0;
};

/// "+" for a gain above 0, "-" otherwise, then the amount's magnitude in the short chip format, all 64 bits of it.
std::string GainLoseAmountText(std::int64_t amount);

/// One burst over a seat: the amount rises and fades while coins spring out. Halfway through, the seat may count its
/// figures up (`OnUserInfoUpdatedEvent`); at the end the burst switches itself off (`OnAnimationFinished`, once).
/// Its QML item has `amountText` and a `progress` running from 0 to 1.
class GameProfileGainLoseAnimation final : public Object
{
public:
    static constexpr double ClipLength = 1.6;
    static constexpr double UserInfoMark = 0.8;

    explicit GameProfileGainLoseAnimation(QQuickItem& item);
    ~GameProfileGainLoseAnimation() override;

    /// Starts the burst and answers its length in seconds.
    double Animate(std::int64_t amount);
    /// Ends the burst at once, as its end mark would.
    void Clear();
    bool IsAnimating() const { return _isAnimating; }
    std::string AmountText() const;

    Event<> OnAnimationFinished;
    Event<> OnUserInfoUpdatedEvent;

private:
    void OnUserInfoUpdated();
    void OnAnimationEnded();

    QPointer<QQuickItem> _item;
    Platform::TweenHandle _clip;
    bool _isAnimating = false;
    bool _userInfoMarkPassed = false;
};

/// A seat's holder of the four bursts (chips won and lost, tickets won and lost): it plays the one that the model
/// names and tells its caller at the burst's marks. A second `Animate` while one plays starts the new burst and
/// replaces the callbacks.
class GameProfileGainLoseAnimationView final : public Object
{
public:
    /// `holder` has the fields `gainCoin`, `loseCoin`, `gainTicket` and `loseTicket`.
    explicit GameProfileGainLoseAnimationView(QQuickItem& holder);
    ~GameProfileGainLoseAnimationView() override;

    /// `animLength` becomes the burst's length; 0 for a kind outside the four, which plays nothing.
    void Animate(const GameProfileGainLoseModel& model, std::function<void()> onAnimationFinished, double& animLength,
                 std::function<void()> onUserInfoUpdated);
    void Clear();
    bool IsAnimating() const { return _isAnimating; }
    GameProfileGainLoseAnimation* Burst(GameProfileGainLoseType type) const;

private:
    void OnBurstFinished();
    void OnBurstUserInfoUpdated();

    QPointer<QQuickItem> _holder;
    std::array<std::shared_ptr<GameProfileGainLoseAnimation>, 4> _bursts;
    Subscriptions _subscriptions;
    std::function<void()> _onAnimationFinished;
    std::function<void()> _onUserInfoUpdated;
    bool _isAnimating = false;
};

/// The multiplier pop of the timed mode: two digits with the multiplier's icon. Values are shown clamped to 0..99.
class VuredMultiplierAnimation final : public Object
{
public:
    static constexpr int MaxMultiplier = 10;
    static constexpr int MaxShown = 99;

    /// `item` has the fields `firstDigit`, `secondDigit` (each with a `digit` to show) and `secondDigitParent`.
    explicit VuredMultiplierAnimation(QQuickItem& item);
    ~VuredMultiplierAnimation() override;

    /// The pop: the first digit shrinks, everything swells, the value changes, and all settle back.
    Platform::TweenHandle Play(int multiplier);
    /// Shows the value at once: one digit below 10, two digits from 10.
    void IncreaseMultiplier(int multiplier);
    /// Ends a pop under way, its digits back at their size, and shows the value at once.
    void Show(int multiplier);

private:
    QPointer<QQuickItem> _item;
    QPointer<QQuickItem> _first;
    QPointer<QQuickItem> _second;
    QPointer<QQuickItem> _secondParent;
    Platform::TweenHandle _sequence;
};

} // namespace Quadrel::Core
