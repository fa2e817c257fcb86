/*
 * Shows a ban message and offers closing and a data request according to the kind of ban, passing
 * both presses to the listener. Awake stores the two buttons that the other methods dereference,
 * so it has to run first.
 */
#include "Core/View/Concrete/Privacy/BanPopupView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void BanPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _close = &Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    // The listener is locked at each press, so it may be set after Awake; without one the press
    // does nothing.
    _close->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosePressed();
    }));
    _dataRequest = &Engine::UiButton::Attach(GetNode(), Field("dataRequestButton"));
    _dataRequest->Item()->setProperty("text", QString::fromStdString(Util::Localized("ban_data_request")));
    _dataRequest->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnDataRequestPressed();
    }));
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized("ban_title"));
}

AnimatedPopupData BanPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void BanPopupView::SetBanMessage(BanType banType, const std::string& message)
{
    _close->Item()->setVisible(IsBanNoticeClosable(banType));
    // A chat ban offers no data request; every other type does.
    _dataRequest->Item()->setVisible(banType != BanType::Chat);
    Platform::SetPlainText(Field("messageLabel"), message);
    // In front of whatever else the layer shows.
    if (QQuickItem* root = Root())
        root->setZ(1);
}

// Holds until the next SetBanMessage, which sets the button's visibility anew from the ban type.
void BanPopupView::HideDataRequest()
{
    _dataRequest->Item()->setVisible(false);
}

// False also while a parent item is hidden, since Qt reports effective visibility.
bool BanPopupView::IsCloseOffered() const
{
    return _close->Item()->isVisible();
}

bool BanPopupView::IsDataRequestOffered() const
{
    return _dataRequest->Item()->isVisible();
}

std::string BanPopupView::Message() const
{
    return Field("messageLabel").property("text").toString().toStdString();
}

} // namespace Quadrel::Core
