/*
 * Shows the legal popup, which has a regular panel with title and message and a second panel with
 * a notice. Awake looks up the items and ties each button to one listener method. The message is
 * kept as a template in `_message`, so SetMessage comes first and SetTosAndPpLinks then fills in
 * the links.
 */
#include "Core/View/Concrete/Legal/LegalPopupView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/RichTextLinkOpener.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

void LegalPopupView::Awake()
{
    MonoView::Awake();
    _regular = &Field("legalPopup");
    _notice = &Field("kestalLegalPp");
    _title = &Field("titleText");
    _messageText = &Field("messageText");
    AttachButton("acceptButton", &ILegalListener::OnAcceptButtonPressed)
        .Item()
        ->setProperty("text", QString::fromStdString(Util::Localized("legal_accept")));
    AttachButton("linkButton", &ILegalListener::OnLinkButtonClicked)
        .Item()
        ->setProperty("text", QString::fromStdString(Util::Localized("legal_read_terms")));
    _close = &AttachButton("closeButton", &ILegalListener::OnCloseButtonPressed);
    // The message needs a touch target of its own for presses on its links to reach the opener.
    Platform::Node& links = Platform::AddTouchTarget(GetNode(), *_messageText);
    links.Add<Engine::RichTextLinkOpener>(*_messageText);
    if (QQuickItem* notice = OptionalField("noticeText"))
        Platform::SetPlainText(*notice, Util::Localized("legal_kestal_pp_notice"));
    if (QQuickItem* noticeTitle = OptionalField("noticeTitleText"))
        Platform::SetPlainText(*noticeTitle, Util::Localized("legal_kestal_pp_title"));
}

// Takes the listener method as a member pointer, so one handler serves all three buttons; the
// listener is looked up at each press.
Engine::UiButton& LegalPopupView::AttachButton(const char* field, void (ILegalListener::*press)())
{
    auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
    button.AddOnClickListener(Weak(this, [this, press] {
        if (const auto listener = _listener.Lock())
            (listener.get()->*press)();
    }));
    return button;
}

void LegalPopupView::SetMessage(const std::string& title, const std::string& message)
{
    _message = message;
    if (_title)
        Platform::SetPlainText(*_title, title);
    if (_messageText)
        Platform::SetMarkup(*_messageText, message);
}

// The privacy link fills {0} and the terms link {1}, the reverse of the parameter order. The
// result replaces `_message`, so the placeholders are gone afterwards and new links need a fresh
// SetMessage. The title is read back from its item because SetMessage writes both.
void LegalPopupView::SetTosAndPpLinks(const std::string& tosLink, const std::string& ppLink)
{
    SetMessage(_title ? _title->property("text").toString().toStdString() : std::string(),
               Runtime::Format(_message, ppLink, tosLink));
}

// Swaps the regular panel for the notice; nothing in this class swaps them back.
void LegalPopupView::ActivateKestalPp()
{
    if (_regular)
        _regular->setVisible(false);
    if (_notice)
        _notice->setVisible(true);
}

void LegalPopupView::SetCloseButtonActive(bool active)
{
    if (const auto close = _close.Lock())
        close->SetActive(active);
}

} // namespace Quadrel::Core
