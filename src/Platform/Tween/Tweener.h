/*
 * Drives one value through caller-supplied functions: the getter is read once in Begin, and each
 * Seek mixes start and end and hands the result to the setter. Later loops reuse that same start
 * value.
 */
#pragma once

#include "Platform/Tween/Tween.h"

#include <functional>

namespace Platform {

/// A tween of one value between a start read when it starts and an end.
template <class Value> class Tweener final : public Tween
{
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;
    using Mix = std::function<Value(const Value&, const Value&, float)>;

    Tweener(const Object* target, Getter get, Setter set, Mix mix, Value end, double duration) :
        Tween(duration, target, Ease::OutQuad), _get(std::move(get)), _set(std::move(set)), _mix(std::move(mix)),
        _end(std::move(end))
    {}

protected:
    void Begin() override { _start = _get(); }
    void Seek(double time, bool forward, bool) override
    {
        const double t = Progress(time);
        // The ease starts afresh on a backward pass: halfway, OutQuad gives 0.75 going forward and
        // 0.25 going back.
        _set(_mix(_start, _end, static_cast<float>(forward ? t : 1 - t)));
    }

private:
    Getter _get;
    Setter _set;
    Mix _mix;
    Value _start{};
    Value _end;
};

} // namespace Platform
