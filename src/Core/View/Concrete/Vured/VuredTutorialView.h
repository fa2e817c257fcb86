#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vured/VuredPageView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredInfoView.h"
#include "Core/View/Interface/Vured/IVuredTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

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
