#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredInfoView.h"
#include "Core/View/Interface/Vured/IVuredTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The base of the Vured lobby's two full-screen pages: the mode's logo fitted to its frame, the window's
/// countdown and a back button. Fields of its QML: `vuredParentRect`, `vuredLogo`, `vuredTimeText`, `backButton`.
class VuredPageView : public MonoView
{
public:
    Engine::UiButton* BackButton() const { return _back.Get(); }

protected:
    void Awake() override;
    void SetTime(const std::string& text);
    void SetPageListener(Handle<IVuredInfoListener> listener) { _listener = std::move(listener); }
    /// Makes `button` leave the page as the back button does.
    Engine::UiButton& AttachLeave(QQuickItem& button);

private:
    Handle<IVuredInfoListener> _listener;
    Handle<Engine::UiButton> _back;
};

} // namespace Quadrel::Core
