/*
 * Runs the address section of the sign-in popup, with an input and a short list of addresses to
 * pick from. Login opens only after the listener has accepted the address: a change closes it, the
 * end of editing asks the listener, and the answer opens it or shows the error. Picking a row
 * takes the same way as typing. A login press locks the input, and OnRequestCodeToEmailFailed
 * unlocks it.
 */
#include "Core/View/Concrete/Email/LoginWithEmailEnterEmailView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace Quadrel::Core {

namespace {

using ItemParts::RepeatedItems;

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The sign-in popup's address section.

LoginWithEmailEnterEmailView::LoginWithEmailEnterEmailView(QQuickItem* item, Platform::Node& node) :
    EmailSectionView(item, node),
    _input(Section, Weak(this, [this] { OnChanged(); }), Weak(this, [this] { OnEditingFinished(); }))
{
    _login = Section.Button("loginButton", Weak(this, [this] { PressLogin(); }));
    if (_login)
        _login->Item()->setProperty("text", Q(Util::Localized("login_with_email_send_code")));
    Section.Button("closeButton", Weak(this, [this] {
                       if (const auto listener = _listener.Lock())
                           listener->OnCloseButtonPressed();
                   }));
    // Only rows that exist at this point get a handler. The QPointer turns null when Qt destroys
    // the row, and the text is read at the press, so a row filled later gives its current address.
    for (QQuickItem* row : Rows())
        Section.Button(row, Weak(this, [this, row = QPointer<QQuickItem>(row)] {
                           if (row)
                               Type(row->property("text").toString().toStdString());
                       }));
    Section.SetText("titleImage", Util::Localized("login_with_email_title"));
    Section.SetText("safetyNote", Util::Localized("login_with_email_safety_note"));
    // The wording is fixed; later code only shows or hides it, for a refused address and for a
    // failed code request alike.
    Section.SetText("errorText", Util::Localized("login_with_email_not_available"));
    Section.SetText("infoText", Util::Localized("login_with_email_info"));
    Section.SetText("emailHint", Util::Localized("login_with_email_hint"));
}

std::vector<QQuickItem*> LoginWithEmailEnterEmailView::Rows() const
{
    return RepeatedItems(Section.Part("addressRows"));
}

void LoginWithEmailEnterEmailView::Fill(const std::string& /*userName*/)
{
    Section.SetVisible("errorText", false);
    SetLoginEnabled(false);
    Section.SetVisible("titleImage", true);
    Section.SetVisible("loginButton", true);
    Section.SetVisible("safetyNote", true);
}

void LoginWithEmailEnterEmailView::FillEmailList(const std::vector<std::string>& addresses)
{
    Section.SetVisible("characterFigure", true);
    // With 5 addresses, `taken` is 3: rows 0 to 2 are filled below and rows from 3 on are hidden.
    // With 1 address, rows from 1 on are hidden, which also removes what a longer earlier list
    // showed.
    const std::size_t taken = std::min(addresses.size(), MaxAddressRows);
    const auto rows = Rows();
    for (std::size_t index = taken; index < rows.size(); ++index)
        rows[index]->setVisible(false);
    if (taken == 0) {
        Logger::Info("[LoginWithEmailView]::FillEmailList, email list is empty.");
        return;
    }
    Section.SetVisible("countText", true);
    Section.SetText("countText", Util::LocalizedFormat("login_with_email_last_x_mails", taken));
    // The second bound covers a layout with fewer rows than addresses taken.
    for (std::size_t index = 0; index < taken && index < rows.size(); ++index) {
        Platform::SetPlainText(*rows[index], addresses[index]);
        rows[index]->setVisible(true);
    }
}

std::vector<std::string> LoginWithEmailEnterEmailView::AddressRows() const
{
    // In Qt isVisible takes the parents into account, so the result is empty while the section
    // itself is hidden.
    std::vector<std::string> shown;
    for (QQuickItem* row : Rows())
        if (row->isVisible())
            shown.push_back(row->property("text").toString().toStdString());
    return shown;
}

void LoginWithEmailEnterEmailView::OnChanged()
{
    // The number moves on with the text and not with the question, so an answer that arrives after
    // a change is ignored.
    ++_check;
    Section.SetVisible("errorText", false);
    SetLoginEnabled(false);
}

void LoginWithEmailEnterEmailView::OnEditingFinished()
{
    const std::string email = _input.Text();
    // A malformed address ends quietly: the listener is not asked and no error text is put up.
    if (!Util::ValidateEmail(email))
        return;
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    _input.SetBlocked(true);
    const int check = _check;
    listener->ValidateEmail(email).Callback(Weak(this, [this, check](const Task<bool>& answer) {
        // Unblocks first, so that an outdated answer releases the input as well.
        _input.SetBlocked(false);
        if (check != _check)
            return;
        const bool accepted = answer.IsSucceeded() && answer.Result();
        SetLoginEnabled(accepted);
        Section.SetVisible("errorText", !accepted);
    }));
}

void LoginWithEmailEnterEmailView::Type(const std::string& email)
{
    _input.SetText(email);
    OnEditingFinished();
}

void LoginWithEmailEnterEmailView::PressLogin()
{
    const std::string email = _input.Text();
    if (!_loginEnabled || !Util::ValidateEmail(email))
        return;
    // Closing login first drops a second press, and a failure reported from within the call can
    // still unlock the input.
    SetLoginEnabled(false);
    _input.SetEnabled(false);
    if (const auto listener = _listener.Lock())
        listener->OnLoginButtonPressed(email);
}

void LoginWithEmailEnterEmailView::OnRequestCodeToEmailFailed()
{
    _input.SetEnabled(true);
    SetLoginEnabled(false);
    Section.SetVisible("errorText", true);
}

void LoginWithEmailEnterEmailView::SetLoginEnabled(bool enabled)
{
    _loginEnabled = enabled;
    if (_login)
        _login->SetInteractable(enabled);
}

} // namespace Quadrel::Core
