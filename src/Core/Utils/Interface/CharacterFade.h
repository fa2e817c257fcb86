#pragma once

#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The character-by-character fade-in of a text: every step raises the alpha of the characters that have joined the
/// fade, and one more character joins each step. The view applies `Alphas()` to the text's vertices after each step
/// and waits `StepDelaySeconds()` before the next. A pass ends when every visible character is opaque; a text with
/// none, empty or all blanks, ends at once.
class CharacterFade
{
public:
    static constexpr TimeSpan PassPause = TimeSpan::FromSeconds(1);

    /// `visible` tells, per character, whether it is drawn (blanks are not).
    CharacterFade(std::vector<bool> visible, int rolloverCharacterSpread, float fadeSpeed, int& numberOfLoops);

    /// One step. True when a pass has just ended: the view then waits `PassPause` before the next step.
    bool Step();
    bool IsDone() const { return _done; }
    const std::vector<std::uint8_t>& Alphas() const { return _alphas; }
    /// Zero or less means the next frame.
    float StepDelaySeconds() const { return 0.25F - _fadeSpeed * 0.01F; }

private:
    bool PassComplete() const;
    void EndPass();

    std::vector<bool> _visible;
    std::vector<std::uint8_t> _alphas;
    std::uint8_t _step;
    float _fadeSpeed;
    int& _numberOfLoops;
    std::size_t _current = 0;
    bool _done = false;
};

} // namespace Quadrel::Core
