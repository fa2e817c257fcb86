/*
 * Fades a label in by rewriting it as styled text in which each character carries its own alpha.
 * `Animate` clears an earlier fade and starts `FadeInText`, which saves the label's text and
 * format, steps a `CharacterFade` and hands the alphas to `Show` after each step. `Restore` puts
 * the saved values back when the fade ends, is replaced or its component is destroyed.
 */
#include "Core/View/Concrete/Interface/TmpAnimate.h"

#include "Core/Utils/Interface/CharacterFade.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

namespace {

/// QML's `Text.StyledText`, which colours runs with `<font color>`.
constexpr int StyledTextFormat = 2;

} // namespace

void TmpAnimate::Animate()
{
    // The old fade is stopped and undone first, because `FadeInText` reads the label's text as its
    // source and would otherwise take the colour markup for it.
    StopRoutine(_fade);
    Restore();
    _fade = StartRoutine(FadeInText());
}

Platform::Routine TmpAnimate::FadeInText()
{
    if (!_text)
        co_return;
    _plain = _text->property("text").toString();
    _format = _text->property("textFormat");
    _fading = true;
    // A character is a code point, so that a surrogate pair fades as one.
    _characters.clear();
    std::vector<bool> visible;
    for (qsizetype index = 0; index < _plain.size(); ++index) {
        // A pair takes two units: "a" plus an emoji is three units but two characters. A high
        // surrogate at the very end counts as one.
        const qsizetype length = _plain[index].isHighSurrogate() && index + 1 < _plain.size() ? 2 : 1;
        _characters.push_back(_plain.mid(index, length));
        visible.push_back(!_plain[index].isSpace());
        index += length - 1;
    }
    CharacterFade fade(std::move(visible), RolloverCharacterSpread, FadeSpeed, NumberOfLoops);
    Show(fade.Alphas());
    while (!fade.IsDone()) {
        const bool passEnded = fade.Step();
        Show(fade.Alphas());
        if (passEnded)
            co_await Platform::Wait::Seconds{CharacterFade::PassPause.TotalSeconds()};
        if (fade.IsDone())
            break;
        if (const float delay = fade.StepDelaySeconds(); delay > 0)
            co_await Platform::Wait::Seconds{delay};
        else
            co_await Platform::Wait::Frame{};
    }
    Restore();
}

void TmpAnimate::Show(const std::vector<std::uint8_t>& alphas)
{
    if (!_text)
        return;
    const QColor colour = _text->property("color").value<QColor>();
    QString styled;
    for (std::size_t index = 0; index < _characters.size(); ++index) {
        // Styled text treats a line feed as mere white space, so the break needs a tag.
        if (_characters[index] == QStringLiteral("\n")) {
            styled += QStringLiteral("<br>");
            continue;
        }
        QColor faded = colour;
        faded.setAlpha(alphas[index]);
        styled += QStringLiteral("<font color=\"%1\">%2</font>")
                      .arg(faded.name(QColor::HexArgb), _characters[index].toHtmlEscaped());
    }
    _text->setProperty("textFormat", StyledTextFormat);
    _text->setProperty("text", styled);
}

void TmpAnimate::Restore()
{
    // Clearing the flag here makes a second call do nothing, such as the one from `OnDestroy`
    // after a finished fade.
    if (!std::exchange(_fading, false) || !_text)
        return;
    _text->setProperty("textFormat", _format);
    _text->setProperty("text", _plain);
}

} // namespace Quadrel::Core
