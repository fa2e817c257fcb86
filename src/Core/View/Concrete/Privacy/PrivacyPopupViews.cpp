/*
 * Implements four privacy popups that share two local helpers, one for optional labels and one for
 * buttons. Each Awake sets the fixed texts or attaches the button, and texts that depend on the
 * player or the caller arrive later through Fill or SetMessage. Presses go to whichever listener
 * the view holds at that moment.
 */
#include "Core/View/Concrete/Privacy/PrivacyPopupViews.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

// A null item is skipped, so a popup's QML may leave out a label looked up with OptionalField.
void SetText(QQuickItem* item, const std::string& text)
{
    if (item)
        Platform::SetPlainText(*item, text);
}

template <class Listener>
void AttachButton(Platform::Node& node, QQuickItem& item, const char* textKey, const Object* owner,
                  const Handle<Listener>& listener, void (Listener::*press)())
{
    auto& button = Engine::UiButton::Attach(node, item);
    if (textKey)
        button.Item()->setProperty("text", QString::fromStdString(Util::Localized(textKey)));
    // `listener` is captured by reference and must be a member of `owner`, or live as long: the
    // press reads it only while `owner` lives.
    button.AddOnClickListener(Weak(owner, [&listener, press] {
        // The locked handle keeps the listener for the length of the call; if the lock fails, the
        // press does nothing.
        if (const auto held = listener.Lock())
            (held.get()->*press)();
    }));
}

} // namespace

void VppaPopupView::Awake()
{
    MonoView::Awake();
    // No text key here, because SetMessage supplies the caption.
    AttachButton(GetNode(), Field("acceptButton"), nullptr, this, _listener, &IVppaListener::OnAcceptButtonPressed);
}

void VppaPopupView::SetMessage(const std::string& title, const std::string& message, const std::string& acceptText)
{
    SetText(OptionalField("titleText"), title);
    SetText(OptionalField("messageText"), message);
    // The button is looked up with Field, unlike the two labels, as the dialog cannot do without
    // it.
    Field("acceptButton").setProperty("text", QString::fromStdString(acceptText));
}

void SuspendedPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("suspended_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("suspended_popup_message"));
}

void SuspendedPopupView::Fill(const std::string& vyid)
{
    // The label is the view's own grey text; the id comes from the server and is drawn literally beside it.
    SetText(OptionalField("vyidLabel"), "Corvane ID:");
    // Only the id varies between calls; the label above is rewritten with the same text each time.
    SetText(OptionalField("vyidText"), vyid);
}

void DeleteRequestPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("delete_request_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("delete_request_popup_message"));
    AttachButton(GetNode(), Field("controlButton"), "delete_request_popup_button", this, _listener,
                 &IDeleteRequestPopupListener::OnControlButtonClicked);
}

void GdprPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("gdpr_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("gdpr_popup_message"));
    SetText(OptionalField("vyidLabel"), Util::Localized("gdpr_popup_player_id"));
    SetText(OptionalField("pinLabel"), Util::Localized("gdpr_popup_pin"));
    AttachButton(GetNode(), Field("closeButton"), nullptr, this, _listener, &IGdprPopupListener::OnCloseButtonClicked);
}

// The labels beside these values are set in Awake, so a repeated call replaces just the id and the
// PIN.
void GdprPopupView::Fill(const std::string& vyid, const std::string& pin)
{
    SetText(OptionalField("vyidText"), vyid);
    SetText(OptionalField("pinText"), pin);
}

} // namespace Quadrel::Core
