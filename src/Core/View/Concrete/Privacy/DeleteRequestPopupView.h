/*
 * Declares a popup view that takes a listener through SetListener and reports its button's press
 * to it, with the wiring done in Awake.
 */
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

/// The deletion notice: its UiButton `controlButton` leads to the deletion page.
class DeleteRequestPopupView final : public MonoView, public IDeleteRequestPopupView
{
public:
    void SetListener(Handle<IDeleteRequestPopupListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    // The attached button refers to this member itself, not to a copy, so replacing the handle
    // redirects later presses and the member must outlive them.
    Handle<IDeleteRequestPopupListener> _listener;
};

} // namespace Quadrel::Core
