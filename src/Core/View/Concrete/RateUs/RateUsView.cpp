/*
 * Lets the player choose one to five stars and sends the choice to the listener. Awake attaches
 * the buttons and leaves the rate button disabled until a star is pressed. PressStar stores the
 * count and calls Animate, which changes the description, switches the stars and starts tweens for
 * the newly lit ones. Those tweens are kept in `_animation`, so that the next choice or the
 * destructor can finish them.
 */
#include "Core/View/Concrete/RateUs/RateUsView.h"

#include "Core/View/Concrete/Animations/RateUsStarsAnimation.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

RateUsView::~RateUsView()
{
    StopAnimation();
}

void RateUsView::Awake()
{
    AnimatedPopupMonoView::Awake();
    static constexpr std::array<const char*, StarCount> starFields{"star0", "star1", "star2", "star3", "star4"};
    for (int index = 0; index < StarCount; ++index) {
        QQuickItem& star = Field(starFields[index]);
        _stars[index] = &star;
        auto& button = Engine::UiButton::Attach(GetNode(), star);
        // The count is captured by value and starts at 1, so the star at index 0 reports 1 and the
        // one at index 4 reports 5.
        button.AddOnClickListener(Weak(this, [this, count = index + 1] { PressStar(count); }));
    }
    _rate = &Engine::UiButton::Attach(GetNode(), Field("rateButton"));
    _rate->Item()->setProperty("text", QString::fromStdString(Util::Localized("rate_us_rate")));
    _rate->AddOnClickListener(Weak(this, [this] { PressRate(); }));
    _later = &Engine::UiButton::Attach(GetNode(), Field("laterButton"));
    _later->Item()->setProperty("text", QString::fromStdString(Util::Localized("rate_us_later")));
    _later->AddOnClickListener(Weak(this, [this] { PressLater(); }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("rate_us_title"));
    Platform::SetPlainText(Field("descriptionText"), Util::Localized(_descriptionKeys[0]));
    _rate->SetInteractable(false);
    std::array<QQuickItem*, RateUsStarsAnimation::StarCount> circling{};
    for (int index = 0; index < RateUsStarsAnimation::StarCount; ++index)
        circling[index] = OptionalField(("circlingStar" + std::to_string(index)).c_str());
    // The circling animation is added only when all its stars are found; if one is missing, the
    // prompt works without it and CirclingStars returns null.
    if (std::ranges::all_of(circling, [](QQuickItem* star) { return star != nullptr; }))
        _circlingStars = &GetNode().Add<RateUsStarsAnimation>(circling);
}

AnimatedPopupData RateUsView::GetAnimatedPopupData()
{
    // Reads both buttons, so Awake must have attached them before this is called.
    return {.Content = OptionalField("contentParent"),
            .StartDelayTime = 0,
            .LeftButton = _later->Item(),
            .RightButton = _rate->Item()};
}

void RateUsView::PressStar(int count)
{
    // Pressing the chosen star again does nothing, so its animation does not restart. Zero passes
    // once a star has been chosen and puts all the stars out.
    if (count == _selected || count < 0 || count > StarCount)
        return;
    _selected = count;
    if (count > 0)
        _rate->SetInteractable(true);
    Animate(count);
}

void RateUsView::PressRate()
{
    if (!_rate->IsInteractable())
        return;
    if (const auto listener = _listener.Lock())
        listener->OnRateUsButtonClicked(_selected);
}

void RateUsView::PressLater()
{
    if (const auto listener = _listener.Lock())
        listener->OnLaterButtonClicked();
}

void RateUsView::StopAnimation()
{
    // The list is emptied before the tweens are completed, so the loop runs over its own copy and
    // nothing done during completion can disturb it.
    for (const auto& tween : std::exchange(_animation, {}))
        if (tween && tween->IsActive())
            tween->Complete();
}

void RateUsView::Animate(int count)
{
    // Tweens of the previous choice are finished first; left running, they would go on writing
    // `pop` to stars that are set anew below.
    StopAnimation();
    // Key 0 is the text shown before a choice, and keys 1 to 5 belong to the star counts.
    Platform::SetPlainText(Field("descriptionText"), Util::Localized(_descriptionKeys[count]));
    int newlyLit = 0;
    for (int index = 0; index < StarCount; ++index) {
        QQuickItem* star = _stars[index];
        const bool wasLit = star->property("lit").toBool();
        const bool lit = index < count;
        star->setProperty("lit", lit);
        // A star that goes out or was already lit takes its full size at once; only a newly lit
        // one swells.
        if (!lit || wasLit) {
            star->setProperty("pop", 1.0);
            continue;
        }
        // The delay counts newly lit stars, not positions. Going from 2 stars to 5 starts the
        // third at 0 s, the fourth at 0.1 s and the fifth at 0.2 s, with their sparkles at 0.2,
        // 0.3 and 0.4 s.
        const double delay = newlyLit * StarStagger.TotalSeconds();
        ++newlyLit;
        star->setProperty("pop", 0.0);
        // The callback holds a QPointer, which turns null when the star is deleted, so a late
        // tween step has no effect.
        auto pop = Platform::Tweens::Value(this, 0, 1, StarPopDuration.TotalSeconds(),
                                           [star = QPointer<QQuickItem>(star)](float value) {
                                               if (star)
                                                   star->setProperty("pop", value);
                                           });
        pop->SetEase(Platform::Ease::OutBounce).SetDelay(delay);
        _animation.push_back(pop);
        auto sparkle = Platform::Tweens::Value(this, 0, 1, StarPopDuration.TotalSeconds(),
                                               [star = QPointer<QQuickItem>(star)](float value) {
                                                   if (star)
                                                       star->setProperty("sparkle", value);
                                               });
        sparkle->SetDelay(delay + SparkleDelay.TotalSeconds());
        _animation.push_back(sparkle);
    }
}

bool RateUsView::IsRateEnabled() const
{
    return _rate->IsInteractable();
}

bool RateUsView::IsStarLit(int index) const
{
    return _stars.at(index)->property("lit").toBool();
}

double RateUsView::StarPop(int index) const
{
    return _stars.at(index)->property("pop").toDouble();
}

std::string RateUsView::Description() const
{
    return Field("descriptionText").property("text").toString().toStdString();
}

bool RateUsView::IsAnimating() const
{
    // Finished tweens stay in the list until the next Animate or StopAnimation, so each one is
    // asked whether it is still active.
    return std::ranges::any_of(_animation, [](const auto& tween) { return tween && tween->IsActive(); });
}

} // namespace Quadrel::Core
