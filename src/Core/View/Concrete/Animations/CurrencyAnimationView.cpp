#include "Core/View/Concrete/Animations/CurrencyAnimationView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/RandomPathDrawer.h"
#include "Platform/Quick/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

Platform::Vector2 CentreOf(const QQuickItem& item)
{
    return {static_cast<float>(item.x() + item.width() / 2), static_cast<float>(item.y() + item.height() / 2)};
}

/// The point at `t` of the curve from `from` to `to` that passes through `through` half way.
Platform::Vector2 OnCurve(const std::array<Platform::Vector2, 3>& path, float t)
{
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
    if (_animationTcs && !_animationTcs->GetTask().IsCompleted())
        return _animationTcs->GetTask();
    _animationTcs.emplace();
    const Task<CurrencyAnimationData> task = _animationTcs->GetTask();
    // A negative amount carries its own sign.
    const std::string number = Util::NumberToString(data.Amount);
    Platform::SetPlainText(Field("amountText"), data.Amount < 0 ? number : "+" + number);
    if (!IsActiveAndEnabled()) {
        _animationTcs->TrySetResult(data);
        return task;
    }
    StartRoutine(Play(data));
    return task;
}

void CurrencyAnimationView::Report(float progress)
{
    if (const auto listener = _listener.Lock())
        listener->OnAnimationProgress(progress);
}

Platform::Routine CurrencyAnimationView::Play(CurrencyAnimationData data)
{
    QQuickItem& amount = Field("amountText");
    QQuickItem& explosion = Field("explosion");
    const auto particles = Field("particles").childItems();
    const Platform::Vector2 start = CentreOf(Field("startMarker"));
    const Platform::Vector2 target = CentreOf(Field("targetMarker"));
    const auto maxCurve = static_cast<float>(Root()->property("maxCurve").toDouble());
    const auto path = RandomPathDrawer(maxCurve, start.X, start.Y, target.X, target.Y).GetPaths();
    const Platform::Vector2 textStart = CentreOf(amount);

    amount.setVisible(true);
    amount.setScale(1);
    amount.setOpacity(1);
    Report(0);
    co_await Platform::Wait::Seconds{0.2};
    _arrived = 0;
    const int count = static_cast<int>(particles.size());
    QPointer<QQuickItem> pop = &explosion;
    for (int i = 0; i < count; ++i) {
        QPointer<QQuickItem> particle = particles[i];
        PlaceCentre(*particle, start);
        particle->setVisible(true);
        auto flight = Platform::Tweens::Value(this, 0, 1, Duration, [particle, path](float t) {
            if (particle)
                PlaceCentre(*particle, OnCurve(path, t));
        });
        flight->SetEase(Platform::Ease::InOutQuad);
        flight->OnComplete(Weak(this, [this, particle, count, pop, target] {
            if (particle)
                particle->setVisible(false);
            ++_arrived;
            if (pop) {
                PlaceCentre(*pop, target);
                pop->setVisible(true);
                QMetaObject::invokeMethod(pop, "pop");
            }
            Report(static_cast<float>(_arrived) / static_cast<float>(count));
        }));
        _tweens.push_back(flight);
        co_await Platform::Wait::Seconds{ParticleDelay};
    }
    co_await Platform::Wait::Until{[this, count] { return _arrived >= count; }};
    const std::array<Platform::Vector2, 3> textPath{
        textStart, Platform::Vector2{(textStart.X + target.X) / 2, (textStart.Y + target.Y) / 2 - maxCurve}, target};
    QPointer<QQuickItem> label = &amount;
    auto flight = Platform::Tweens::Value(this, 0, 1, TextFlight, [label, textPath](float t) {
        if (!label)
            return;
        PlaceCentre(*label, OnCurve(textPath, t));
        label->setScale(1 - 0.75 * t);
    });
    co_await flight->Completion();
    amount.setVisible(false);
    explosion.setVisible(false);
    PlaceCentre(amount, textStart);
    _tweens.clear();
    if (const auto tcs = std::exchange(_animationTcs, std::nullopt))
        tcs->TrySetResult(data);
}

} // namespace Quadrel::Core
