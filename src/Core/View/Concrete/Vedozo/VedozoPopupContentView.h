#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupListener.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupView.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <functional>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One content of the race popup. Fields of its QML item: `contentImage`, `contentDescription`, `buttonTitle`,
/// `remainingTimeHolder`, `remainingTimeText`, `rewardMultiplyText`, `purchasedImage` and the UiButton `button`.
/// Its countdown runs as a routine of the popup's node.
class VedozoPopupContentView final : public Object
{
public:
    /// The picture of each content kind, by kind.
    static const char* ImageOf(int contentType);

    VedozoPopupContentView(Platform::Component& owner, Platform::Node& node, QQuickItem& item);

    struct Filling
    {
        int ContentType = -1;
        std::string Description;
        std::string ButtonText;
        bool IsBigPrizeTextActive = false;
        bool IsRemainingTimeActive = false;
        std::int64_t RemainingTime = 0;
        std::string BigPrizeText;
        std::function<void()> OnClick;
        std::function<void()> OnRetryTimerFinished;
    };
    /// Fills the content again; a countdown still running from an earlier filling stops first.
    void FillContent(Filling filling);
    void OnBuyOptionSuccess();
    void DeactivateButton();
    void ActivateButton();
    void OnButtonClick();

    QQuickItem* Item() const { return _item; }
    Engine::UiButton* Button() const { return _button.Get(); }
    /// What the countdown shows now.
    std::string RemainingText() const;

private:
    Platform::Routine Countdown(std::int64_t seconds, std::function<void()> finished);
    QQuickItem& Part(const char* field) const;

    Platform::Component& _owner;
    QPointer<QQuickItem> _item;
    Handle<Engine::UiButton> _button;
    std::function<void()> _onClick;
    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Core
