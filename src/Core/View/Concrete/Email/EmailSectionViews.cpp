/*
 * Runs the sections of the e-mail popups: entering a code, signing in or linking with an address,
 * and giving consent. Each view finds its QML parts by property name through EmailSectionItem, and
 * a missing part turns the call into a no-op. Constructors attach the button actions and set the
 * fixed texts, a fill call then sets up the state for one showing, and presses go to a listener
 * that is locked at the moment of use. The two address sections check the format locally, ask the
 * listener for an asynchronous verdict, and use a counter to drop outdated answers.
 */
#include "Core/View/Concrete/Email/EmailSectionViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QMetaObject>

#include <algorithm>

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The delegates of a Repeater, in order.
std::vector<QQuickItem*> RepeatedItems(QQuickItem* repeater)
{
    std::vector<QQuickItem*> items;
    if (!repeater)
        return items;
    // The delegates are read through the meta-object by name, so this needs no access to the
    // Repeater's C++ class.
    const int count = repeater->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        // Stays null if the call fails or the Repeater has no delegate at this index. Such entries
        // are skipped, so the result can be shorter than count.
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        if (item)
            items.push_back(item);
    }
    return items;
}

} // namespace

// A section's item.

QQuickItem* EmailSectionItem::Part(const char* field) const
{
    // The section's QML exposes each part as a property holding the item. An unknown name or a
    // property of another type converts to null, and _item itself turns null once Qt destroys the
    // item.
    return _item ? _item->property(field).value<QQuickItem*>() : nullptr;
}

std::string EmailSectionItem::TextOf(const char* field) const
{
    QQuickItem* part = Part(field);
    // An empty result stands for both a missing part and a part with no text.
    return part ? part->property("text").toString().toStdString() : std::string();
}

void EmailSectionItem::SetText(const char* field, std::string_view text) const
{
    if (QQuickItem* part = Part(field))
        Platform::SetPlainText(*part, text);
}

void EmailSectionItem::SetVisible(const char* field, bool visible) const
{
    if (QQuickItem* part = Part(field))
        part->setVisible(visible);
}

bool EmailSectionItem::IsVisible(const char* field) const
{
    QQuickItem* part = Part(field);
    // Qt reports effective visibility here, so a part that is switched on inside a hidden section
    // still counts as not visible.
    return part && part->isVisible();
}

Engine::UiButton* EmailSectionItem::Button(const char* field, std::function<void()> action) const
{
    return Button(Part(field), std::move(action));
}

Engine::UiButton* EmailSectionItem::Button(QQuickItem* item, std::function<void()> action) const
{
    // Callers pass the result of Part straight in, so a part that the QML lacks gives null here,
    // and they test for it before setting a label.
    if (!item)
        return nullptr;
    auto& button = Engine::UiButton::Attach(*_node, *item);
    button.AddOnClickListener(std::move(action));
    // The caller gets a plain pointer to the attached button and does not own it.
    return &button;
}

void EmailSectionItem::PassPointerToQt(QQuickItem& item) const
{
    // Typing, the caret and the selection belong to Qt.
    Platform::AddTouchTarget(*_node, item).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
}

void EmailSectionView::Show()
{
    if (QQuickItem* item = Section.Item())
        item->setVisible(true);
}

void EmailSectionView::Hide()
{
    if (QQuickItem* item = Section.Item())
        item->setVisible(false);
}

bool EmailSectionView::IsShown() const
{
    QQuickItem* item = Section.Item();
    // The answer comes from the item itself, so it also turns false when an ancestor is hidden.
    return item && item->isVisible();
}

// The enter-code section.

EmailEnterCodeView::EmailEnterCodeView(QQuickItem* item, Platform::Node& node) : EmailSectionView(item, node)
{
    const auto keys = RepeatedItems(Section.Part("keyRepeater"));
    for (QQuickItem* key : keys) {
        const std::string digit = key->property("text").toString().toStdString();
        // Only keys whose label is a single byte type something: "7" is bound to PressDigit('7'),
        // while an empty or longer label gets no action. The character is copied into the action,
        // so later label changes do not affect it.
        if (digit.size() == 1)
            Section.Button(key, Weak(this, [this, digit = digit[0]] { PressDigit(digit); }));
    }
    Section.Button("deleteKey", Weak(this, [this] { PressDelete(); }));
    _resend = Section.Button("resendButton", Weak(this, [this] { PressResend(); }));
    _submit = Section.Button("submitButton", Weak(this, [this] {
                                 // The enabled flag is tested here and not in PressSubmit, which
                                 // checks the slots themselves. A direct call to PressSubmit
                                 // therefore depends only on the digits.
                                 if (_submitEnabled)
                                     PressSubmit();
                             }));
    Section.Button("closeButton", Weak(this, [this] {
                       // The listener is locked on each press, so one set after construction is
                       // found, and a press without one does nothing.
                       if (const auto listener = _listener.Lock())
                           listener->OnCloseButtonPressed();
                   }));
    if (_submit)
        _submit->Item()->setProperty("text", Q(Util::Localized("email_code_submit")));
    // Only the text is set here; FillView hides the marker and OnEnteredCodeIsWrong shows it.
    Section.SetText("wrongCodeMarker", Util::Localized("email_code_wrong"));
}

void EmailEnterCodeView::Show()
{
    EmailSectionView::Show();
    // Only the resend text shows, as a link.
    if (_resend)
        _resend->SetAlpha(0);
}

std::vector<QQuickItem*> EmailEnterCodeView::Slots() const
{
    // The slots are looked up again on each call, so the code length follows the Repeater and no
    // item pointers are kept between calls.
    return RepeatedItems(Section.Part("slotRepeater"));
}

std::string EmailEnterCodeView::EnteredCode() const
{
    // The digits live in the slot items and nowhere else. An empty slot adds nothing, so slots
    // holding 1, nothing and 3 give "13".
    std::string code;
    for (QQuickItem* slot : Slots())
        code += slot->property("digit").toString().toStdString();
    return code;
}

bool EmailEnterCodeView::AllDigitsEntered() const
{
    const auto slots = Slots();
    // Each slot holds at most one digit, so equal sizes mean that no slot is empty. Without the
    // first test, a section with no slots would compare 0 with 0 and count as complete.
    return !slots.empty() && EnteredCode().size() == slots.size();
}

void EmailEnterCodeView::HideCursors() const
{
    for (QQuickItem* slot : Slots())
        slot->setProperty("cursorShown", false);
}

void EmailEnterCodeView::ShowCursor() const
{
    const auto slots = Slots();
    // Once the last slot is filled, _index equals the number of slots and no cursor is shown.
    if (_index < slots.size())
        slots[_index]->setProperty("cursorShown", true);
}

void EmailEnterCodeView::FillView(const std::string& email)
{
    Section.SetText("infoText", Util::LocalizedFormat("linking_email_enter_code_sent_to_email", email));
    if (_resend)
        _resend->Item()->setProperty("text", Q(Util::Localized("linking_email_enter_code_resent_to_email_request")));
    SetSubmitEnabled(false);
    Section.SetVisible("wrongCodeMarker", false);
    // Clearing all cursors before showing one keeps a single cursor on screen, wherever the
    // previous one stood.
    HideCursors();
    ShowCursor();
}

void EmailEnterCodeView::PressDigit(char digit)
{
    // This keeps _index from running past the end: with four slots, four presses take it from 0 to
    // 4, and a fifth press stops here.
    if (AllDigitsEntered()) {
        Logger::Info("[LoginEmailEnterCodeView]::OnDigitPressed all codes are entered already");
        return;
    }
    HideCursors();
    const auto slots = Slots();
    if (_index < slots.size())
        slots[_index]->setProperty("digit", QString(QChar::fromLatin1(digit)));
    ++_index;
    // Read after the digit is written, so the press that fills the last slot already enables
    // submit.
    const bool complete = AllDigitsEntered();
    SetSubmitEnabled(complete);
    if (!complete)
        ShowCursor();
}

void EmailEnterCodeView::PressDelete()
{
    HideCursors();
    const auto slots = Slots();
    // _index points at the next empty slot, so the last typed digit is one before it. After two
    // digits it goes from 2 to 1, slot 1 is cleared and the next digit lands there. At 0 it stays
    // and clears a slot that is already empty.
    if (_index > 0)
        --_index;
    if (_index < slots.size())
        slots[_index]->setProperty("digit", QString());
    ShowCursor();
    SetSubmitEnabled(AllDigitsEntered());
}

void EmailEnterCodeView::PressResend()
{
    if (!_resendEnabled)
        return;
    // The button and its label change before the listener is called. If the listener reports a
    // failure during the call, OnResendCodeFailed then has the last word; in the other order,
    // resend would stay disabled.
    SetResendEnabled(false);
    if (_resend)
        _resend->Item()->setProperty("text", Q(Util::Localized("linking_email_enter_code_resent_to_email")));
    if (const auto listener = _listener.Lock())
        listener->OnResendCodeButtonPressed();
}

void EmailEnterCodeView::OnResendCodeFailed()
{
    if (_resend)
        _resend->Item()->setProperty("text", Q(Util::Localized("linking_email_enter_code_resent_to_email_request")));
    SetResendEnabled(true);
}

void EmailEnterCodeView::PressSubmit()
{
    // Checked again because this method can be called without going through the button and its
    // flag.
    if (!AllDigitsEntered()) {
        // The digits of a one-time code stay out of the log, however many were typed.
        Logger::Error("[LoginEmailEnterCodeView]::OnSubmitButtonPressed all codes not entered... entered digits: {0}",
                      EnteredCode().size());
        SetSubmitEnabled(false);
        return;
    }
    // Turned off before the listener runs, so a second click cannot send the same code again.
    // Deleting a digit and typing another turns it back on.
    SetSubmitEnabled(false);
    if (const auto listener = _listener.Lock())
        listener->OnSubmitCodePressed(EnteredCode());
}

void EmailEnterCodeView::OnEnteredCodeIsWrong()
{
    // Only the marker changes: the digits stay in their slots for correction, and the next
    // FillView hides the marker again.
    Section.SetVisible("wrongCodeMarker", true);
}

void EmailEnterCodeView::SetSubmitEnabled(bool enabled)
{
    // The flag is kept apart from the button so that the click action and IsSubmitEnabled work
    // even if the button part is missing. Change both only through this method.
    _submitEnabled = enabled;
    if (_submit)
        _submit->SetInteractable(enabled);
}

void EmailEnterCodeView::SetResendEnabled(bool enabled)
{
    _resendEnabled = enabled;
    if (_resend)
        _resend->SetInteractable(enabled);
}

// The address input.

EmailAddressInput::EmailAddressInput(const EmailSectionItem& section, std::function<void()> onChanged,
                                     std::function<void()> onEditingFinished) : _section(section)
{
    QQuickItem* input = section.Part("emailField");
    if (!input)
        return;
    // Without this, presses would not reach the text field, and the user could not place the caret
    // or select text.
    section.PassPointerToQt(*input);
    // This signal also fires when code sets a different text, so SetText runs the change handler
    // as typing does. Setting the text already present does not fire it.
    Engine::SignalRelay::Connect(*input, SIGNAL(textChanged()), std::move(onChanged));
    Engine::SignalRelay::Connect(*input, SIGNAL(editingFinished()), std::move(onEditingFinished));
}

std::string EmailAddressInput::Text() const
{
    return _section.TextOf("emailField");
}

void EmailAddressInput::SetText(const std::string& text) const
{
    if (QQuickItem* input = _section.Part("emailField"))
        input->setProperty("text", Q(text));
}

void EmailAddressInput::SetEnabled(bool enabled) const
{
    if (QQuickItem* input = _section.Part("emailField"))
        input->setEnabled(enabled);
}

void EmailAddressInput::SetBlocked(bool blocked) const
{
    // The blocker is a separate item of the section, so raising it leaves the field's own enabled
    // state alone.
    _section.SetVisible("inputBlocker", blocked);
}

// The sign-in popup's address section.

LoginWithEmailEnterEmailView::LoginWithEmailEnterEmailView(QQuickItem* item, Platform::Node& node) :
    EmailSectionView(item, node),
    _input(Section, Weak(this, [this] { OnChanged(); }), Weak(this, [this] { OnEditingFinished(); }))
{
    // The _input member keeps a reference to Section, which belongs to the base class and is
    // therefore built before it and destroyed after it.
    _login = Section.Button("loginButton", Weak(this, [this] { PressLogin(); }));
    if (_login)
        _login->Item()->setProperty("text", Q(Util::Localized("login_with_email_send_code")));
    Section.Button("closeButton", Weak(this, [this] {
                       if (const auto listener = _listener.Lock())
                           listener->OnCloseButtonPressed();
                   }));
    // The row's text is read at the click, not here, because FillEmailList writes the addresses
    // later. The QPointer covers a delegate that has been destroyed in the meantime.
    for (QQuickItem* row : Rows())
        Section.Button(row, Weak(this, [this, row = QPointer<QQuickItem>(row)] {
                           if (row)
                               Type(row->property("text").toString().toStdString());
                       }));
    Section.SetText("titleImage", Util::Localized("login_with_email_title"));
    Section.SetText("safetyNote", Util::Localized("login_with_email_safety_note"));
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
    // Login stays off until OnEditingFinished gets a positive answer for the address.
    SetLoginEnabled(false);
    Section.SetVisible("titleImage", true);
    Section.SetVisible("loginButton", true);
    Section.SetVisible("safetyNote", true);
}

void LoginWithEmailEnterEmailView::FillEmailList(const std::vector<std::string>& addresses)
{
    Section.SetVisible("characterFigure", true);
    // With five addresses, taken is 3: the first three are shown, and a fourth row, if the QML has
    // one, is hidden below.
    const std::size_t taken = std::min(addresses.size(), MaxAddressRows);
    const auto rows = Rows();
    for (std::size_t index = taken; index < rows.size(); ++index)
        rows[index]->setVisible(false);
    if (taken == 0) {
        Logger::Info("[LoginWithEmailView]::FillEmailList, email list is empty.");
        return;
    }
    Section.SetVisible("countText", true);
    // The text names the number taken, not the length of the list that was passed in.
    Section.SetText("countText", Util::LocalizedFormat("login_with_email_last_x_mails", taken));
    // Both bounds are needed, since the QML may hold fewer rows than there are addresses.
    for (std::size_t index = 0; index < taken && index < rows.size(); ++index) {
        Platform::SetPlainText(*rows[index], addresses[index]);
        rows[index]->setVisible(true);
    }
}

std::vector<std::string> LoginWithEmailEnterEmailView::AddressRows() const
{
    std::vector<std::string> shown;
    for (QQuickItem* row : Rows())
        if (row->isVisible())
            shown.push_back(row->property("text").toString().toStdString());
    return shown;
}

void LoginWithEmailEnterEmailView::OnChanged()
{
    // Any edit makes a pending answer outdated, because that answer was about the previous text.
    ++_check;
    Section.SetVisible("errorText", false);
    SetLoginEnabled(false);
}

void LoginWithEmailEnterEmailView::OnEditingFinished()
{
    const std::string email = _input.Text();
    // Nothing is shown for a malformed address; login simply remains as OnChanged left it, which
    // is off.
    if (!Util::ValidateEmail(email))
        return;
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    _input.SetBlocked(true);
    // The answer carries the count from when it was asked. If it was asked at 4 and an edit has
    // since made it 5, the answer is dropped.
    const int check = _check;
    listener->ValidateEmail(email).Callback(Weak(this, [this, check](const Task<bool>& answer) {
        // The blocker is lowered before the count is compared; otherwise an outdated answer would
        // leave the input blocked.
        _input.SetBlocked(false);
        if (check != _check)
            return;
        // A failed check counts as a refusal, and the short circuit keeps Result from being read
        // in that case.
        const bool accepted = answer.IsSucceeded() && answer.Result();
        SetLoginEnabled(accepted);
        Section.SetVisible("errorText", !accepted);
    }));
}

void LoginWithEmailEnterEmailView::Type(const std::string& email)
{
    _input.SetText(email);
    // Setting the text emits no end-of-editing signal, so the check is started by hand.
    OnEditingFinished();
}

void LoginWithEmailEnterEmailView::PressLogin()
{
    const std::string email = _input.Text();
    if (!_loginEnabled || !Util::ValidateEmail(email))
        return;
    // Button and input are locked while the code is requested. OnRequestCodeToEmailFailed unlocks
    // the input, but login needs a newly accepted address.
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

// The linking popup's address section.

namespace {

/// The reward as the sections show it: every digit, with the language's group separators.
std::string RewardText(std::int64_t chipReward)
{
    return Util::ChipFormat(chipReward, false, true);
}

} // namespace

// A change of text passes false for updateTexts, so while the user types the buttons follow the
// format but the error text stays as it is until editing ends.
LinkingEnterEmailView::LinkingEnterEmailView(QQuickItem* item, Platform::Node& node) :
    EmailSectionView(item, node), _input(Section, Weak(this, [this] { ApplyInputStatus(_input.Text(), false, false); }),
                                         Weak(this, [this] { OnEditingFinished(); }))
{
    _connect = Section.Button("connectButton", Weak(this, [this] { PressConnect(); }));
    _edit = Section.Button("editButton", Weak(this, [this] { PressEdit(); }));
    if (_connect)
        _connect->Item()->setProperty("text", Q(Util::Localized("linking_email_connect_button")));
    if (_edit)
        _edit->Item()->setProperty("text", Q(Util::Localized("linking_email_edit_button")));
    Section.Button("closeButton", Weak(this, [this] {
                       if (const auto listener = _listener.Lock())
                           listener->OnCloseButtonPressed();
                   }));
    if (const auto privacy = Section.Button("privacyLink", Weak(this, [this] {
                                                if (const auto listener = _listener.Lock())
                                                    listener->OnPrivacyPolicyButtonPressed();
                                            })))
        privacy->Item()->setProperty("text", Q(Util::Localized("linking_email_privacy")));
    Section.SetText("connectTitle", Util::Localized("linking_email_connect_title"));
    Section.SetText("connectedTitle", Util::Localized("linking_email_connected_title"));
    Section.SetText("safetyNote", Util::Localized("linking_email_safety_note"));
    Section.SetText("rewardClaimedText", Util::Localized("linking_email_reward_claimed"));
    Section.SetText("emailHint", Util::Localized("login_with_email_hint"));
}

void LinkingEnterEmailView::Fill(LinkingEmailState state, const std::string& enteredEmail, const std::string& userName,
                                 std::int64_t chipReward)
{
    // Both fields must be set before the input's text changes, since ApplyInputStatus compares the
    // new text with them.
    _state = state;
    _enteredEmail = enteredEmail;
    Section.SetVisible("bubbleText", true);
    // Everything optional is hidden first, so each path below only has to show what it needs and
    // nothing remains from an earlier fill.
    for (const char* part : {"errorText", "connectTitle", "connectedTitle", "safetyNote", "connectButton", "editButton",
                             "chipRewardRow", "rewardClaimedMarker"})
        Section.SetVisible(part, false);
    SetConnectEnabled(false);
    const std::string reward = RewardText(chipReward);
    if (enteredEmail.empty()) {
        Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_enter_bubble_text_01", reward));
    } else {
        _input.SetText(enteredEmail);
        // Called directly because setting an unchanged text raises no change signal, which would
        // leave the buttons as they were.
        ApplyInputStatus(enteredEmail, false, false);
        if (state == LinkingEmailState::Verified) {
            Section.SetText("bubbleText", Util::Localized("linking_email_enter_edit_email"));
            Section.SetVisible("rewardClaimedMarker", true);
            Section.SetVisible("connectedTitle", true);
            Section.SetVisible("editButton", true);
            return;
        }
        // Any remaining state with an address ends here, with the titles, buttons and reward still
        // hidden.
        if (state != LinkingEmailState::CodeNotEntered)
            return;
        Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_enter_not_verified_text", userName));
        Section.SetText("errorText", Util::Localized("linking_email_enter_not_verified_status_text"));
        Section.SetVisible("errorText", true);
    }
    // Reached in two cases: no address yet, or an address whose code was not entered. Both offer
    // the reward and the connect button.
    Section.SetText("chipRewardText", reward);
    Section.SetVisible("chipRewardRow", true);
    Section.SetVisible("connectTitle", true);
    Section.SetVisible("connectButton", true);
    Section.SetVisible("safetyNote", true);
}

void LinkingEnterEmailView::ApplyInputStatus(const std::string& email, bool exists, bool updateTexts)
{
    std::string errorTerm;
    // The format comes first. A taken address is an error only if it differs from _enteredEmail,
    // so the user's own address is not reported as belonging to someone else.
    if (!Util::ValidateEmail(email))
        errorTerm = "linking_email_enter_not_valid_email_entered";
    else if (exists && email != _enteredEmail)
        errorTerm = "linking_email_enter_email_already_exists";
    if (!errorTerm.empty()) {
        if (updateTexts) {
            Section.SetText("errorText", Util::Localized(errorTerm));
            Section.SetVisible("errorText", true);
        }
        SetConnectEnabled(false);
        SetEditEnabled(false);
        return;
    }
    if (updateTexts)
        Section.SetVisible("errorText", false);
    // A new address enables both buttons. The address already entered can only be connected again,
    // and only while its code is outstanding; in the Verified state it leaves both buttons off.
    SetConnectEnabled(email != _enteredEmail || _state == LinkingEmailState::CodeNotEntered);
    SetEditEnabled(email != _enteredEmail);
}

void LinkingEnterEmailView::OnEditingFinished()
{
    // Counted before the early return, so ending an edit with a malformed address also outdates a
    // check still under way.
    ++_check;
    const std::string email = _input.Text();
    const auto listener = _listener.Lock();
    // A malformed address gets its error text here. With no listener to ask, the format alone
    // decides.
    if (!Util::ValidateEmail(email) || !listener) {
        ApplyInputStatus(email, false, true);
        return;
    }
    _input.SetBlocked(true);
    const int check = _check;
    listener->ValidateEmail(email).Callback(Weak(this, [this, check, email](const Task<bool>& answer) {
        _input.SetBlocked(false);
        if (check != _check)
            return;
        const bool valid = answer.IsSucceeded() && answer.Result();
        // Whatever is not a successful yes is passed on as an existing address, so a check that
        // failed shows that same text.
        ApplyInputStatus(email, !valid, true);
    }));
}

void LinkingEnterEmailView::Type(const std::string& email)
{
    _input.SetText(email);
    OnEditingFinished();
}

void LinkingEnterEmailView::PressConnect()
{
    const std::string email = _input.Text();
    if (!_connectEnabled || !Util::ValidateEmail(email))
        return;
    // All three stay locked while the request runs; OnRequestCodeToEmailFailed is what reopens the
    // input.
    SetConnectEnabled(false);
    SetEditEnabled(false);
    _input.SetEnabled(false);
    if (const auto listener = _listener.Lock())
        listener->OnSubmitButtonPressed(email);
}

void LinkingEnterEmailView::PressEdit()
{
    // The format is not tested again, because ApplyInputStatus enables edit only for a well-formed
    // address that differs from _enteredEmail.
    if (!_editEnabled)
        return;
    if (const auto listener = _listener.Lock())
        listener->OnEditButtonPressed(_input.Text());
}

void LinkingEnterEmailView::OnRequestCodeToEmailFailed()
{
    _input.SetEnabled(true);
    // Brings back the button that fits the state: edit when a verified address is being changed,
    // connect otherwise. It stays disabled until the input changes or is checked again.
    const bool editing = !_enteredEmail.empty() && _state == LinkingEmailState::Verified;
    Section.SetVisible("editButton", editing);
    Section.SetVisible("connectButton", !editing);
    SetConnectEnabled(false);
    SetEditEnabled(false);
    Section.SetVisible("bubbleText", true);
    Section.SetText("errorText", Util::Localized("linking_email_enter_not_valid_email_entered"));
    Section.SetVisible("errorText", true);
}

std::string LinkingEnterEmailView::ErrorText() const
{
    // The item keeps its last text while hidden, so visibility decides whether that text still
    // counts as an error.
    return Section.IsVisible("errorText") ? Section.TextOf("errorText") : std::string();
}

void LinkingEnterEmailView::SetConnectEnabled(bool enabled)
{
    _connectEnabled = enabled;
    if (_connect)
        _connect->SetInteractable(enabled);
}

void LinkingEnterEmailView::SetEditEnabled(bool enabled)
{
    _editEnabled = enabled;
    if (_edit)
        _edit->SetInteractable(enabled);
}

// The consent section.

LinkingEmailConsentView::LinkingEmailConsentView(QQuickItem* item, Platform::Node& node) : EmailSectionView(item, node)
{
    Section.Button("consentToggle", Weak(this, [this] { PressToggle(); }));
    if (const auto back = Section.Button("returnButton", Weak(this, [this] {
                                             // The toggle's value is read at the click, so the
                                             // listener gets the user's latest choice.
                                             if (const auto listener = _listener.Lock())
                                                 listener->OnReturnToGamePressed(_toggleOn);
                                         })))
        back->Item()->setProperty("text", Q(Util::Localized("linking_email_return_to_game")));
    if (const auto privacy = Section.Button("privacyLink", Weak(this, [this] {
                                                if (const auto listener = _listener.Lock())
                                                    listener->OnPrivacyPolicyButtonPressed();
                                            })))
        privacy->Item()->setProperty("text", Q(Util::Localized("linking_email_privacy")));
    Section.SetText("titleText", Util::Localized("linking_email_consent_title"));
    Section.SetText("consentText", Util::Localized("linking_email_consent_text"));
    Section.SetText("rewardClaimedText", Util::Localized("linking_email_reward_claimed"));
}

void LinkingEmailConsentView::Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked)
{
    Section.SetText("chipRewardText", RewardText(chipReward));
    SetToggle(isTogglePreChecked);
    // The marker and the reward row exclude each other: a claimed reward shows the marker, an
    // unclaimed one the amount.
    Section.SetVisible("rewardClaimedMarker", rewardClaimed);
    Section.SetVisible("chipRewardRow", !rewardClaimed);
}

void LinkingEmailConsentView::PressToggle()
{
    // Flips the stored value and not the QML property, so the choice is kept even without a toggle
    // item.
    SetToggle(!_toggleOn);
    // The press bounce belongs to the looks.
    if (QQuickItem* toggle = Section.Part("consentToggle"))
        QMetaObject::invokeMethod(toggle, "bounce");
}

void LinkingEmailConsentView::SetToggle(bool on)
{
    // _toggleOn is the value that counts; the QML property is written from it and not read back.
    _toggleOn = on;
    if (QQuickItem* toggle = Section.Part("consentToggle"))
        toggle->setProperty("checked", on);
}

// The last section.

LinkingEmailConsentLastEmailView::LinkingEmailConsentLastEmailView(QQuickItem* item, Platform::Node& node) :
    EmailSectionView(item, node)
{
    // Shared by both buttons, so closing the popup here reports the same return to the game.
    const auto back = [this] {
        if (const auto listener = _listener.Lock())
            listener->OnReturnToGamePressed();
    };
    if (const auto button = Section.Button("returnButton", Weak(this, back)))
        button->Item()->setProperty("text", Q(Util::Localized("linking_email_return_to_game")));
    Section.Button("closeButton", Weak(this, back));
    Section.SetText("rewardClaimedText", Util::Localized("linking_email_reward_claimed"));
}

void LinkingEmailConsentLastEmailView::Fill(const std::string& email, std::int64_t chipReward)
{
    Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_consent_last_email_sent_text", email));
    // A reward of 0 is shown as already claimed: 0 gives the marker, while 500 gives the row with
    // the amount.
    Section.SetVisible("rewardClaimedMarker", chipReward == 0);
    Section.SetVisible("chipRewardRow", chipReward != 0);
    Section.SetText("chipRewardText", RewardText(chipReward));
}

} // namespace Quadrel::Core
