#include "Core/Utils/Interface/CharacterFade.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr int Opaque = 255;

} // namespace

CharacterFade::CharacterFade(std::vector<bool> visible, int rolloverCharacterSpread, float fadeSpeed,
                             int& numberOfLoops) :
    _visible(std::move(visible)), _alphas(_visible.size(), 0),
    _step(static_cast<std::uint8_t>(std::max(rolloverCharacterSpread > 0 ? Opaque / rolloverCharacterSpread : 1, 1))),
    _fadeSpeed(fadeSpeed), _numberOfLoops(numberOfLoops)
{
    // Nothing to fade: the pass is over before it starts.
    if (PassComplete())
        _done = true;
}

bool CharacterFade::PassComplete() const
{
    for (std::size_t index = 0; index < _visible.size(); ++index) {
        if (_visible[index] && _alphas[index] < Opaque)
            return false;
    }
    return true;
}

bool CharacterFade::Step()
{
    if (_done)
        return false;
    for (std::size_t index = 0; index <= _current && index < _alphas.size(); ++index) {
        if (_visible[index])
            _alphas[index] = static_cast<std::uint8_t>(std::min(_alphas[index] + _step, Opaque));
    }
    // A pass ends when every visible character is opaque, whatever blanks the text ends with.
    if (PassComplete()) {
        EndPass();
        return true;
    }
    if (_current + 1 < _alphas.size())
        ++_current;
    return false;
}

void CharacterFade::EndPass()
{
    _current = 0;
    --_numberOfLoops;
    _done = _numberOfLoops < 0;
}

} // namespace Quadrel::Core
