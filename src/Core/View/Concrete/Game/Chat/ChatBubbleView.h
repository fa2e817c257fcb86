#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Interface/Chat/IChatBubbleView.h"

#include <QPointer>

namespace Quadrel::Core {

/// The spectators' bubble: `bubble` (sized by its text) with `bubbleText`, and `giftAnchor`, the spectators' corner
/// where their gifts set off. It stays `ChatBubbleDisplayDuration` seconds of game time after the latest line.
class ChatBubbleView final : public BaseView, public IChatBubbleView
{
public:
    static constexpr TimeSpan ChatBubbleDisplayDuration = TimeSpan::FromSeconds(3.5);

    void ShowBubble(const std::string& message, std::function<void()> onRemoved = {}) override;
    std::shared_ptr<IGiftPlacement> GiftPlacement() override;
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
    std::shared_ptr<IGiftPlacement> _giftPlacement;
};

} // namespace Quadrel::Core
