#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/RateUs/IRateUsListener.h"
#include "Core/View/Interface/RateUs/IRateUsView.h"
#include "Runtime/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

class RateUsStarsAnimation;

/// The rating prompt's looks. Fields of its QML: `contentParent`, `titleText`, `descriptionText`, the UiButtons
/// `rateButton` and `laterButton`, and the stars `star0` to `star4` (each with `lit`, `pop` and `sparkle`). A newly
/// lit star swells in 0.1 s after the one before it; a star that goes out does so at once. The stars
/// `circlingStar0` to `circlingStar4` circle over the frame while the prompt is there.
class RateUsView final : public AnimatedPopupMonoView, public IRateUsView
{
public:
    static constexpr int StarCount = 5;
    static constexpr TimeSpan StarStagger = TimeSpan::FromSeconds(0.1);
    static constexpr TimeSpan StarPopDuration = TimeSpan::FromSeconds(1.0);
    static constexpr TimeSpan SparkleDelay = TimeSpan::FromSeconds(0.2);

    ~RateUsView() override;

    void SetListener(Handle<IRateUsListener> listener) override { _listener = std::move(listener); }

    /// What a press on a star, counted from 1, does.
    void PressStar(int count);
    void PressRate();
    void PressLater();
    int SelectedCount() const { return _selected; }
    bool IsRateEnabled() const;
    bool IsStarLit(int index) const;
    /// How far a lit star has swollen in, 0 to 1.
    double StarPop(int index) const;
    std::string Description() const;
    /// Whether a star's swell is still playing.
    bool IsAnimating() const;
    RateUsStarsAnimation* CirclingStars() const { return _circlingStars; }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void Animate(int count);
    void StopAnimation();

    Handle<IRateUsListener> _listener;
    std::array<QQuickItem*, StarCount> _stars{};
    std::array<std::string, StarCount + 1> _descriptionKeys{"rate_us_footer_text", "rate_us_star_1", "rate_us_star_2",
                                                            "rate_us_star_3",      "rate_us_star_4", "rate_us_star_5"};
    Engine::UiButton* _rate = nullptr;
    Engine::UiButton* _later = nullptr;
    RateUsStarsAnimation* _circlingStars = nullptr;
    int _selected = 0;
    std::vector<Platform::TweenHandle> _animation;
};

} // namespace Quadrel::Core
