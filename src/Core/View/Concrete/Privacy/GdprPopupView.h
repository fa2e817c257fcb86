/*
 * Declares the popup that shows an id with a PIN and reports closing to its listener; the values
 * come in through Fill, the listener through SetListener.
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

/// The privacy PIN's popup: `vyidText`, `pinText` and the UiButton `closeButton`.
class GdprPopupView final : public MonoView, public IGdprPopupView
{
public:
    void Fill(const std::string& vyid, const std::string& pin) override;
    void SetListener(Handle<IGdprPopupListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    // Read through a reference at each press of the close button, so a listener set after Awake is
    // still reached.
    Handle<IGdprPopupListener> _listener;
};

} // namespace Quadrel::Core
