/*
 * Runs a message strip that slides in, rests and slides out again. ShowMessage parks the strip far
 * to the left and starts ShowRoutine, which drives both slides through Slide and then tells the
 * listener. A single routine handle and a single tween handle are kept, so a new message replaces
 * the one on screen.
 */
#include "Core/View/Concrete/Game/InfoBar/InfoBarView.h"

#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

void InfoBarView::Awake()
{
    BaseView::Awake();
    _bar = &Field("bar");
    _text = &Field("messageText");
}

void InfoBarView::Initialize()
{
    if (!_bar)
        return;
    // The rest position is read once, and the waiting place and both slides are measured from it,
    // so Initialize has to run before the first message.
    _initialX = _bar->x();
    _waitX = _initialX - WaitOffset;
    _bar->setVisible(false);
}

void InfoBarView::ShowMessage(const std::string& message)
{
    _message = message;
    if (!_bar || !_text)
        return;
    Platform::SetPlainText(*_text, message);
    _bar->setVisible(true);
    _bar->setX(_waitX);
    // The replaced message's routine ends here, so it can neither hide the new text nor report to
    // the listener.
    if (_routine)
        StopRoutine(_routine);
    _routine = StartRoutine(ShowRoutine());
}

Task<> InfoBarView::Slide(double from, double to)
{
    if (_slide)
        _slide->Kill();
    // The strip fades as it slides, fully drawn only at rest: it comes out of the felt, with no edge to cut it.
    const double hidden = _initialX - (_bar ? _bar->width() : 0.0);
    _slide = Platform::Tweens::Value(this, static_cast<float>(from), static_cast<float>(to),
                                     SlideDuration.TotalSeconds(), [bar = _bar, hidden, rest = _initialX](float x) {
                                         if (!bar)
                                             return;
                                         bar->setX(x);
                                         // With rest at 0 and a width of 400, x = -200 gives 0.5,
                                         // squared to an opacity of 0.25.
                                         const double shown = rest > hidden ? (x - hidden) / (rest - hidden) : 1.0;
                                         bar->setOpacity(std::pow(std::clamp(shown, 0.0, 1.0), 2));
                                     });
    return _slide->Completion();
}

Platform::Routine InfoBarView::ShowRoutine()
{
    GetNode().SetAsLastSibling();
    co_await Platform::Wait::EndOfFrame{};
    const double hidden = _initialX - (_bar ? _bar->width() : 0.0);
    Slide(hidden, _initialX).Forget();
    // The slide in is not awaited, so the hold includes it: 2.3 s less 0.3 s leaves the text 2 s
    // at rest.
    co_await Platform::Wait::Seconds{Hold.TotalSeconds()};
    co_await Slide(_initialX, hidden);
    if (_bar)
        _bar->setVisible(false);
    if (const auto listener = _listener.Lock())
        listener->OnMessageShowed();
}

} // namespace Quadrel::Core
