/*
 * Shows one content of the popup and can be filled again and again. The constructor attaches the
 * button's listener once, and each filling replaces the stored click action, resets the visible
 * parts and starts or stops the countdown. The countdown runs on the owner, which is kept as a
 * plain reference and so must outlive this object's use.
 */
#include "Core/View/Concrete/Vedozo/VedozoPopupContentView.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

#include <array>

namespace Quadrel::Core {

namespace {

/// Seconds as "mm:ss"; hours are not shown.
std::string MinutesSeconds(std::int64_t seconds)
{
    // Minutes wrap at the hour: 3725 seconds give 62 % 60 = 2 minutes and 5 seconds, so "02:05".
    return Runtime::Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60);
}

Platform::Routine CountdownRoutine(QPointer<QQuickItem> text, std::int64_t seconds, std::function<void()> finished)
{
    // Zero is shown for a second too: a count from 3 shows 3, 2, 1, 0 and calls `finished` after
    // four waits. If the text item goes away meanwhile, the count still runs on to `finished`.
    for (std::int64_t left = seconds; left >= 0; --left) {
        if (text)
            Platform::SetPlainText(*text, MinutesSeconds(left));
        co_await Platform::Wait::Seconds{1};
    }
    if (finished)
        finished();
}

} // namespace

const char* VedozoPopupContentView::ImageOf(int contentType)
{
    static constexpr std::array<const char*, 9> Images{
        "Art/Hud/Chip.svg",          "Art/Hud/Ticket.svg",    "Art/Vedozo/ChestOpen.svg",
        "Art/Vedozo/AddToFinal.svg", "Art/Vedozo/Shield.svg", "Art/Vedozo/Flag.svg",
        "Art/Vedozo/FlagUp.svg",     "Art/Vedozo/Clover.svg", "Art/Vedozo/Retry.svg",
    };
    // Kinds outside 0 to 8, such as a Filling's default of -1, must not index the table.
    return contentType >= 0 && contentType < static_cast<int>(Images.size()) ? Images[contentType] : "";
}

VedozoPopupContentView::VedozoPopupContentView(Platform::Component& owner, Platform::Node& node, QQuickItem& item) :
    _owner(owner), _item(&item)
{
    _button = &Engine::UiButton::Attach(node, Platform::FieldOf(item, "button"));
    _button->AddOnClickListener(Weak(this, [this] { OnButtonClick(); }));
}

QQuickItem& VedozoPopupContentView::Part(const char* field) const
{
    return Platform::FieldOf(*_item, field);
}

void VedozoPopupContentView::FillContent(Filling filling)
{
    if (!_item)
        return;
    // A content filled again counts down its new time only: the old countdown would overwrite it and end it.
    _owner.StopRoutine(_countdown);
    const char* image = ImageOf(filling.ContentType);
    Part("contentImage")
        .setProperty("source", *image ? QUrl::fromLocalFile(
                                            QString::fromStdString((Platform::QmlEngine::Assets() / image).string()))
                                      : QUrl());
    // Undoes what OnBuyOptionSuccess left from an earlier filling; the button title is shown again
    // below for the same reason.
    Part("purchasedImage").setVisible(false);
    _onClick = std::move(filling.OnClick);
    Platform::SetPlainText(Part("contentDescription"), filling.Description);
    Part("buttonTitle").setVisible(true);
    Platform::SetMarkup(Part("buttonTitle"), filling.ButtonText);
    Part("remainingTimeHolder").setVisible(false);
    Part("rewardMultiplyText").setVisible(false);
    if (filling.IsRemainingTimeActive) {
        Part("remainingTimeHolder").setVisible(true);
        // A negative time starts no routine: the callback runs inside this call, before the big
        // prize text is set. A time of 0 takes the other branch and calls back only after its
        // one-second wait.
        if (filling.RemainingTime < 0) {
            Platform::SetPlainText(Part("remainingTimeText"), MinutesSeconds(0));
            if (filling.OnRetryTimerFinished)
                filling.OnRetryTimerFinished();
        } else {
            _countdown =
                _owner.StartRoutine(CountdownRoutine(QPointer<QQuickItem>(&Part("remainingTimeText")),
                                                     filling.RemainingTime, std::move(filling.OnRetryTimerFinished)));
        }
    }
    if (filling.IsBigPrizeTextActive) {
        Part("rewardMultiplyText").setVisible(true);
        Platform::SetPlainText(Part("rewardMultiplyText"), filling.BigPrizeText);
    }
}

std::string VedozoPopupContentView::RemainingText() const
{
    return _item ? Part("remainingTimeText").property("text").toString().toStdString() : std::string();
}

void VedozoPopupContentView::OnBuyOptionSuccess()
{
    if (!_item)
        return;
    Part("buttonTitle").setVisible(false);
    Part("purchasedImage").setVisible(true);
}

void VedozoPopupContentView::DeactivateButton()
{
    if (_button)
        _button->SetInteractable(false);
}

void VedozoPopupContentView::ActivateButton()
{
    if (_button)
        _button->SetInteractable(true);
}

void VedozoPopupContentView::OnButtonClick()
{
    // The action is copied first, because it may fill this content again and so replace `_onClick`
    // while it is still running.
    if (const auto action = _onClick)
        action();
}

} // namespace Quadrel::Core
