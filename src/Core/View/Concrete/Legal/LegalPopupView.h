#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Legal/ILegalListener.h"
#include "Core/View/Interface/Legal/ILegalPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The terms and privacy popup's looks. Fields of its QML: `legalPopup` (the regular panel) with `titleText`,
/// `messageText` and `acceptButton`; `kestalLegalPp` (the notice's panel) with `linkButton`; and `closeButton`.
/// A press on a link in the message opens that document.
class LegalPopupView final : public MonoView, public ILegalPopupView
{
public:
    void SetListener(Handle<ILegalListener> listener) override { _listener = std::move(listener); }
    void SetMessage(const std::string& title, const std::string& message) override;
    void SetTosAndPpLinks(const std::string& tosLink, const std::string& ppLink) override;
    void ActivateKestalPp() override;
    void SetCloseButtonActive(bool active) override;

    const std::string& Message() const { return _message; }

protected:
    void Awake() override;

private:
    Engine::UiButton& AttachButton(const char* field, void (ILegalListener::*press)());

    Handle<ILegalListener> _listener;
    Handle<Engine::UiButton> _close;
    QPointer<QQuickItem> _regular;
    QPointer<QQuickItem> _notice;
    QPointer<QQuickItem> _title;
    QPointer<QQuickItem> _messageText;
    std::string _message;
};

} // namespace Quadrel::Core
