#pragma once

#include "Platform/Scene/Vector2.h"

#include <array>
#include <cmath>

namespace Quadrel::Core {

/// The curve of a fly-in: start, a control point and the target. A mostly vertical flight swings out past the
/// target's side by `maxCurve`; any other flight bends by `maxCurve` beside the target, half way along. The same
/// points always give the same curve.
class RandomPathDrawer
{
public:
    RandomPathDrawer(float maxCurve, float currentX, float currentY, float targetX, float targetY) :
        _maxCurve(maxCurve), _current{currentX, currentY}, _target{targetX, targetY}
    {}

    std::array<Platform::Vector2, 3> GetPaths() const
    {
        const float dx = std::abs(_current.X - _target.X);
        const float dy = std::abs(_current.Y - _target.Y);
        Platform::Vector2 control;
        if (dy > dx) {
            control.X = _current.X > _target.X ? _target.X - _maxCurve : _target.X + _maxCurve;
            control.Y = _current.Y < _target.Y ? _current.Y + dy / 2 : _current.Y - dy / 2;
        } else {
            control.X = _current.X > _target.X ? _current.X - dx / 2 : _current.X + dx / 2;
            control.Y = _current.Y < _target.Y ? _target.Y - _maxCurve : _target.Y + _maxCurve;
        }
        return {_current, control, _target};
    }

private:
    float _maxCurve;
    Platform::Vector2 _current;
    Platform::Vector2 _target;
};

} // namespace Quadrel::Core
