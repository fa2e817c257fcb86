#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The video-privacy dialog's looks: `titleText`, `messageText` and the UiButton `acceptButton`. Drawn above every
/// other popup of the sign-in.
class VppaPopupView final : public MonoView, public IVppaPopupView
{
public:
    void SetListener(Handle<IVppaListener> listener) override { _listener = std::move(listener); }
    void SetMessage(const std::string& title, const std::string& message, const std::string& acceptText) override;

protected:
    void Awake() override;

private:
    Handle<IVppaListener> _listener;
};

} // namespace Quadrel::Core
