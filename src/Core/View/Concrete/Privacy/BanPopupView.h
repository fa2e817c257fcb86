#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Privacy/IBanPopupListener.h"
#include "Core/View/Interface/Privacy/IBanPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The ban notice's looks. Fields of its QML: `contentParent`, `titleText`, `messageLabel` (the model's message,
/// drawn as plain text) and the UiButtons `dataRequestButton` and `closeButton`.
class BanPopupView final : public AnimatedPopupMonoView, public IBanPopupView
{
public:
    void SetBanMessage(BanType banType, const std::string& message) override;
    void SetListener(Handle<IBanPopupListener> listener) override { _listener = std::move(listener); }
    void HideDataRequest() override;

    bool IsCloseOffered() const;
    bool IsDataRequestOffered() const;
    std::string Message() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<IBanPopupListener> _listener;
    Engine::UiButton* _close = nullptr;
    Engine::UiButton* _dataRequest = nullptr;
};

} // namespace Quadrel::Core
