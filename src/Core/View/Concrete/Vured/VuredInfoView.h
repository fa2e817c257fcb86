/*
 * Declares the rules page, which leaves the listener, the back button and the countdown to
 * VuredPageView by forwarding to its protected setters, and itself adds only the rules text and
 * the set-up that makes it scroll.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vured/VuredPageView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredInfoView.h"
#include "Core/View/Interface/Vured/IVuredTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
