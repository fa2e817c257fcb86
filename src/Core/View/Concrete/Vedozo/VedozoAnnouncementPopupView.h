#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoAnnouncementListener.h"
#include "Core/View/Interface/Vedozo/IVedozoAnnouncementView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The invitation to the running race. Fields of its QML: `titleText`, `messageText`, and the UiButtons
/// `playNowButton` and `closeButton`.
class VedozoAnnouncementPopupView final : public MonoView, public IVedozoAnnouncementView
{
public:
    void SetListener(Handle<IVedozoAnnouncementListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    Handle<IVedozoAnnouncementListener> _listener;
};

} // namespace Quadrel::Core
