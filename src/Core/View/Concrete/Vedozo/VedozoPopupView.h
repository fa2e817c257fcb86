#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoPopupContentView.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupListener.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupView.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The race popup: its panel pops in over a dimmed lobby with one content or two side by side, and the close button
/// shows once the panel has grown when the model asks for it. Fields of its QML: `fadePanel`, `contentParent`,
/// `closeButton` (a UiButton), `firstContent` and `secondContent`.
class VedozoPopupView final : public MonoView, public IVedozoPopupView
{
public:
    static constexpr TimeSpan PopIn = TimeSpan::FromSeconds(0.45);
    static constexpr TimeSpan FadeIn = TimeSpan::FromSeconds(0.5);
    static constexpr float FadeAlpha = 0.8203125f;

    void Fill(const VedozoPopupModel& model) override;
    void SetListener(Handle<IVedozoPopupListener> listener) override { _listener = std::move(listener); }
    void DeactivateButton(int popupIndex) override { Content(popupIndex).DeactivateButton(); }
    void ActivateButton(int popupIndex) override { Content(popupIndex).ActivateButton(); }
    void OnBuyOptionSuccess(int popupIndex) override { Content(popupIndex).OnBuyOptionSuccess(); }

    VedozoPopupContentView& Content(int popupIndex) { return popupIndex == 1 ? *_first : *_second; }
    Engine::UiButton* CloseButton() const { return _close.Get(); }

protected:
    void Awake() override;

private:
    Handle<IVedozoPopupListener> _listener;
    std::shared_ptr<VedozoPopupContentView> _first, _second;
    Handle<Engine::UiButton> _close;
    Platform::TweenHandle _popIn, _fade;
};

} // namespace Quadrel::Core
