#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredInfoView.h"
#include "Core/View/Interface/Vured/IVuredTutorialView.h"

class QQuickItem;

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

/// The rules of the Vured mode. Adds the field `infoText`.
class VuredInfoView final : public VuredPageView, public IVuredInfoView
{
public:
    void SetListener(Handle<IVuredInfoListener> listener) override { SetPageListener(std::move(listener)); }
    void SetInfoText(const std::string& rules) override;
    void UpdateVuredTime(const std::string& text) override { SetTime(text); }

protected:
    void Awake() override;
};

/// The tutorial pages, whose pictures are the QML's own artwork. Adds the fields `page1Text`..`page3Text` and
/// `doneButton`, the way on to the tables under the pages, which closes them as back does.
class VuredTutorialView final : public VuredPageView, public IVuredTutorialView
{
public:
    static constexpr int Pages = 3;

    Engine::UiButton* DoneButton() const { return _done.Get(); }

    void SetListener(Handle<IVuredInfoListener> listener) override { SetPageListener(std::move(listener)); }
    void UpdateVuredTime(const std::string& text) override { SetTime(text); }

protected:
    void Awake() override;

private:
    Handle<Engine::UiButton> _done;
};

} // namespace Quadrel::Core
