#pragma once

#include "Platform/Tween/Tween.h"

#include <vector>

namespace Platform {

/// Tweens and callbacks placed on one time line, which plays as one tween. Its default ease is linear.
class Sequence final : public Tween
{
public:
    /// A sequence that plays for `target`, if given, and dies with it.
    explicit Sequence(const Object* target = nullptr);

    /// Places the tween after everything so far.
    Sequence& Append(Tween& tween);
    /// Places the tween where the last appended or joined one starts.
    Sequence& Join(Tween& tween);
    Sequence& Insert(double at, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(Action action);
    Sequence& InsertCallback(double at, Action action);

protected:
    void Seek(double time, bool forward, bool newLoop) override;
    void Rewind() override;

private:
    struct Step
    {
        double At;
        TweenHandle Tween;
        Action Callback;
        bool Called = false;
    };

    void Place(double at, Tween& tween);
    void Lengthen(double end);

    std::vector<Step> _steps;
    double _lastStart = 0;
};

} // namespace Platform
