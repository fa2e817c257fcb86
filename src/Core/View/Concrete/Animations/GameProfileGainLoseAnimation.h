#pragma once

#include "Platform/Tween/Tween.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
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

} // namespace Quadrel::Core
