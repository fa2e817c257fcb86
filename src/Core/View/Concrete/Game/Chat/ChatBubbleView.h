#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Interface/Chat/IChatView.h"

#include <QPointer>

namespace Quadrel::Core {

/// The spectators' bubble: `bubble` (sized by its text) with `bubbleText`. It stays `ChatBubbleDisplayDuration`
/// seconds of game time after the latest line.
class ChatBubbleView final : public BaseView, public IChatBubbleView
{
public:
    static constexpr double ChatBubbleDisplayDuration = 3.5;

    void ShowBubble(const std::string& message, std::function<void()> onRemoved = {}) override;
    bool IsBubbleShown() const;
    std::string BubbleText() const;

protected:
    void Awake() override;

private:
    Platform::Routine HideLater();

    QPointer<QQuickItem> _bubble;
    QPointer<QQuickItem> _text;
    Platform::RoutineHandle _hide;
    std::function<void()> _onRemoved;
};

} // namespace Quadrel::Core
