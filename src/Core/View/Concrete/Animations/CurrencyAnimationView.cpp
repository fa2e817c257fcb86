/*
 * Runs a currency fly-in as a chain of routines: Clip launches the particles, CountUp reports
 * progress to the listener, and OnAnimationEnd flies the label away. StartAnimation must set the
 * positions first, as the routines read them from the fields. Each path ends in Complete, which
 * restores the items for the next run and settles the task that StartAnimation returned.
 */
#include "Core/View/Concrete/Animations/CurrencyAnimationView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/RandomPathDrawer.h"
#include "Platform/Quick/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

// In the coordinates of the item's parent: x 10 and width 20 give 20. Positions taken from
// different fields are comparable only if their parents share an origin.
Platform::Vector2 CentreOf(const QQuickItem& item)
{
    return {static_cast<float>(item.x() + item.width() / 2), static_cast<float>(item.y() + item.height() / 2)};
}

/// The point at `t` of the curve from `from` to `to` that passes through `through` half way.
Platform::Vector2 OnCurve(const std::array<Platform::Vector2, 3>& path, float t)
{
    // Turns the middle point into the control point of a quadratic Bézier curve, which weighs it
    // by a half at t = 0.5. With X values 0, 30 and 100 the control is 2 * 30 - 50 = 10, and half
    // way gives 0.5 * 10 + 0.25 * 100 = 30.
    const auto& [from, through, to] = path;
    const float cx = 2 * through.X - (from.X + to.X) / 2;
    const float cy = 2 * through.Y - (from.Y + to.Y) / 2;
    const float u = 1 - t;
    return {u * u * from.X + 2 * t * u * cx + t * t * to.X, u * u * from.Y + 2 * t * u * cy + t * t * to.Y};
}

void PlaceCentre(QQuickItem& item, Platform::Vector2 centre)
{
    item.setX(centre.X - item.width() / 2);
    item.setY(centre.Y - item.height() / 2);
}

} // namespace

void CurrencyAnimationView::Awake()
{
    MonoView::Awake();
    Field("amountText").setVisible(false);
    Field("explosion").setVisible(false);
    for (QQuickItem* particle : Field("particles").childItems())
        particle->setVisible(false);
}

std::string CurrencyAnimationView::AmountText() const
{
    return Field("amountText").property("text").toString().toStdString();
}

Task<CurrencyAnimationData> CurrencyAnimationView::StartAnimation(CurrencyAnimationData data)
{
    // One run at a time: a call during a run gets the running task, and its own data is ignored.
    if (_animationTcs && !_animationTcs->GetTask().IsCompleted())
        return _animationTcs->GetTask();
    _animationData = data;
    // The tickets' lose form: tickets leave the counter, and the counter is not counted up.
    _losing = data.Amount < 0 && Root()->property("hasLoseForm").toBool();
    Root()->setProperty("losing", _losing);
    // A loss swaps the two markers, so the same flight code runs in the opposite direction.
    _startPosition = CentreOf(Field(_losing ? "targetMarker" : "startMarker"));
    SetTargetPosition(CentreOf(Field(_losing ? "startMarker" : "targetMarker")));
    // Optional: a fly-in whose label lands apart from its coins marks where; the others leave it out.
    if (QQuickItem* textTarget = OptionalField("textTargetMarker"); textTarget && !_losing) {
        _isTextTargetDifferent = true;
        _textTargetPosition = CentreOf(*textTarget);
    }
    SetAmount(data.Amount);
    Logger::Info("{0}, {1} animation start", EnumName(data.Currency), data.Amount);
    _animationTcs.emplace();
    // Taken before Complete can run, because Complete empties _animationTcs.
    const Task<CurrencyAnimationData> task = _animationTcs->GetTask();
    // An inactive view plays nothing and reports no progress; the caller gets a task that has
    // already been settled with its data.
    if (!IsActiveAndEnabled()) {
        Complete();
        return task;
    }
    Field("amountText").setVisible(true);
    StartRoutine(Clip());
    return task;
}

void CurrencyAnimationView::SetTargetPosition(Platform::Vector2 target)
{
    QQuickItem& amount = Field("amountText");
    // Optional: the label starts from its own place unless the fly-in marks another.
    if (QQuickItem* textStart = OptionalField("textStartMarker"))
        PlaceCentre(amount, CentreOf(*textStart));
    // Measured after the move to the optional marker, so this is both where the label's flight
    // starts and where Complete puts it back.
    _textInitialPosition = CentreOf(amount);
    _textInitialScale = amount.scale();
    _targetPosition = target;
    PlaceCentre(Field("explosion"), target);
}

void CurrencyAnimationView::SetAmount(std::int64_t amount)
{
    // A negative amount carries its own sign.
    const std::string number = Util::NumberToString(amount);
    // Zero takes the plus sign as well.
    Platform::SetPlainText(Field("amountText"), amount < 0 ? number : "+" + number);
}

void CurrencyAnimationView::Report(float progress)
{
    if (_losing)
        return;
    if (const auto listener = _listener.Lock())
        listener->OnAnimationProgress(progress);
}

Platform::Routine CurrencyAnimationView::Clip()
{
    QPointer<QQuickItem> explosion = &Field("explosion");
    const auto maxCurve = static_cast<float>(Root()->property("maxCurve").toDouble());
    // Drawn once per run, so all particles follow the same curve; its first point is the start
    // position.
    const auto path =
        RandomPathDrawer(maxCurve, _startPosition.X, _startPosition.Y, _targetPosition.X, _targetPosition.Y).GetPaths();
    Field("amountText").setOpacity(1);
    co_await Platform::Wait::Seconds{LaunchDelay.TotalSeconds()};
    // The particles set off one after another; the count-up starts when the first would arrive.
    TimeSpan launched;
    for (QQuickItem* item : Field("particles").childItems()) {
        QPointer<QQuickItem> particle = item;
        PlaceCentre(*particle, path[0]);
        particle->setVisible(true);
        auto flight = Platform::Tweens::Value(this, 0, 1, ParticleFlight.TotalSeconds(), [particle, path](float t) {
            if (particle)
                PlaceCentre(*particle, OnCurve(path, t));
        });
        flight->SetEase(Platform::Ease::InOutQuad);
        flight->OnComplete(Weak(this, [particle, explosion] {
            if (particle)
                particle->setVisible(false);
            if (explosion) {
                explosion->setVisible(true);
                QMetaObject::invokeMethod(explosion, "pop");
            }
        }));
        _tweens.push_back(flight);
        co_await Platform::Wait::Seconds{ParticleDelay.TotalSeconds()};
        launched += ParticleDelay;
    }
    // Waits out the rest of the first flight. Five particles take 0.35 s to launch, leaving 0.55
    // s; from 13 on, launching takes at least 0.91 s and there is no wait.
    if (launched < ParticleFlight)
        co_await Platform::Wait::Seconds{(ParticleFlight - launched).TotalSeconds()};
    StartRoutine(CountUp());
    // CountUp runs as a routine of its own while this one waits for the fixed duration. The last
    // particle, launched 0.07 s before the launch loop ends, lands at most 0.83 s into this wait,
    // so the label's flight starts after the particles' nominal end.
    co_await Platform::Wait::Seconds{CountUpDuration.TotalSeconds()};
    StartRoutine(OnAnimationEnd());
}

Platform::Routine CurrencyAnimationView::CountUp()
{
    Logger::Info("[CurrencyAnimationBase]::OnAnimationProgressStart");
    const double mark = Runtime::MainLoop::Time();
    // Driven by elapsed time, not by a frame count, so a slow frame skips values without
    // lengthening the count-up. If t goes from 0.98 to 1.01, the loop ends and the report below
    // gives exactly 1.
    for (auto t = 0.f; t < 1;
         t = static_cast<float>((Runtime::MainLoop::Time() - mark) / CountUpDuration.TotalSeconds())) {
        Report(t);
        co_await Platform::Wait::Frame{};
    }
    Report(1);
}

Platform::Routine CurrencyAnimationView::OnAnimationEnd()
{
    if (Root()->property("textTweenDisabled").toBool()) {
        co_await Platform::Wait::RealSeconds{TextHold.TotalSeconds()};
        Complete();
        co_return;
    }
    QPointer<QQuickItem> label = &Field("amountText");
    const Platform::Vector2 to = _isTextTargetDifferent ? _textTargetPosition : _targetPosition;
    const auto maxCurve = static_cast<float>(Root()->property("maxCurve").toDouble());
    const auto path = RandomPathDrawer(maxCurve, _textInitialPosition.X, _textInitialPosition.Y, to.X, to.Y).GetPaths();
    // Scales relative to the label's own size: a label at 0.8 ends at 0.8 * 0.25 = 0.2.
    const double scale = _textInitialScale;
    auto flight = Platform::Tweens::Value(this, 0, 1, TextFlight.TotalSeconds(), [label, path, scale](float t) {
        if (!label)
            return;
        PlaceCentre(*label, OnCurve(path, t));
        label->setScale(scale * (1 - 0.75 * t));
    });
    _tweens.push_back(flight);
    co_await flight->Completion();
    Complete();
}

void CurrencyAnimationView::Complete()
{
    Logger::Info("{0}, {1} animation end", EnumName(_animationData.Currency), _animationData.Amount);
    QQuickItem& amount = Field("amountText");
    amount.setVisible(false);
    // Undoes the flight's shrinking and movement; otherwise the next run would measure the
    // shrunken label at the target as its initial state.
    amount.setScale(_textInitialScale);
    PlaceCentre(amount, _textInitialPosition);
    Field("explosion").setVisible(false);
    for (QQuickItem* particle : Field("particles").childItems())
        particle->setVisible(false);
    _tweens.clear();
    _isTextTargetDifferent = false;
    _targetPosition = _textTargetPosition = {};
    // The field is emptied before the result is set, so code resumed by the result can start a new
    // animation instead of being handed the finished task.
    if (const auto tcs = std::exchange(_animationTcs, std::nullopt))
        tcs->TrySetResult(_animationData);
}

} // namespace Quadrel::Core
