#include "Core/View/Concrete/Game/Chat/ChatBubbleView.h"

#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void ChatBubbleView::Awake()
{
    BaseView::Awake();
    _bubble = &Field("bubble");
    _text = &Field("bubbleText");
    _bubble->setVisible(false);
}

void ChatBubbleView::ShowBubble(const std::string& message, std::function<void()> onRemoved)
{
    if (!_bubble || !_text)
        return;
    if (_hide)
        StopRoutine(_hide);
    _bubble->setVisible(true);
    _onRemoved = std::move(onRemoved);
    Platform::SetPlainText(*_text, BubbleText::FormatMessageForBubble(message));
    _hide = StartRoutine(HideLater());
}

Platform::Routine ChatBubbleView::HideLater()
{
    co_await Platform::Wait::Seconds{ChatBubbleDisplayDuration};
    if (_bubble)
        _bubble->setVisible(false);
    _hide = {};
    if (const auto removed = std::exchange(_onRemoved, nullptr))
        removed();
}

bool ChatBubbleView::IsBubbleShown() const
{
    return _bubble && _bubble->isVisible();
}

std::string ChatBubbleView::BubbleText() const
{
    return _text ? _text->property("text").toString().toStdString() : std::string();
}

} // namespace Quadrel::Core
