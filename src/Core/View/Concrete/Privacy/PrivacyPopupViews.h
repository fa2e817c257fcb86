#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"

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

/// The suspended account's notice: `vyidText` shows the id after its grey label.
class SuspendedPopupView final : public MonoView, public ISuspendedPopupView
{
public:
    void Fill(const std::string& vyid) override;

protected:
    void Awake() override;
};

/// The deletion notice: its UiButton `controlButton` leads to the deletion page.
class DeleteRequestPopupView final : public MonoView, public IDeleteRequestPopupView
{
public:
    void SetListener(Handle<IDeleteRequestPopupListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    Handle<IDeleteRequestPopupListener> _listener;
};

/// The privacy PIN's popup: `vyidText`, `pinText` and the UiButton `closeButton`.
class GdprPopupView final : public MonoView, public IGdprPopupView
{
public:
    void Fill(const std::string& vyid, const std::string& pin) override;
    void SetListener(Handle<IGdprPopupListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    Handle<IGdprPopupListener> _listener;
};

} // namespace Quadrel::Core
