/*
 * Runs the address section of the linking popup, where a player connects a first address or
 * changes a verified one. Fill decides from the state and the known address which parts show. A
 * change of the input gets a quick local check through ApplyInputStatus; the end of editing adds a
 * question to the listener, whose answer comes back through the same method. A press on connect
 * locks the input, and OnRequestCodeToEmailFailed opens it again.
 */
#include "Core/View/Concrete/Email/LinkingEnterEmailView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The linking popup's address section.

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
    // Both values are stored first because ApplyInputStatus compares against them further down.
    _state = state;
    _enteredEmail = enteredEmail;
    Section.SetVisible("bubbleText", true);
    // Everything optional is hidden first and the branches below show only what they need, so
    // nothing is left over from an earlier Fill.
    for (const char* part : {"errorText", "connectTitle", "connectedTitle", "safetyNote", "connectButton", "editButton",
                             "chipRewardRow", "rewardClaimedMarker"})
        Section.SetVisible(part, false);
    SetConnectEnabled(false);
    const std::string reward = RewardText(chipReward);
    if (enteredEmail.empty()) {
        Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_enter_bubble_text_01", reward));
    } else {
        _input.SetText(enteredEmail);
        // Called without updateTexts, so the error text is left alone. A valid unchanged address
        // keeps both buttons off in the Verified state but turns connect on for CodeNotEntered.
        ApplyInputStatus(enteredEmail, false, false);
        if (state == LinkingEmailState::Verified) {
            Section.SetText("bubbleText", Util::Localized("linking_email_enter_edit_email"));
            Section.SetVisible("rewardClaimedMarker", true);
            Section.SetVisible("connectedTitle", true);
            Section.SetVisible("editButton", true);
            return;
        }
        // Any other state with a known address stops here, without the reward row and the connect
        // parts.
        if (state != LinkingEmailState::CodeNotEntered)
            return;
        Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_enter_not_verified_text", userName));
        Section.SetText("errorText", Util::Localized("linking_email_enter_not_verified_status_text"));
        Section.SetVisible("errorText", true);
    }
    Section.SetText("chipRewardText", reward);
    Section.SetVisible("chipRewardRow", true);
    Section.SetVisible("connectTitle", true);
    Section.SetVisible("connectButton", true);
    Section.SetVisible("safetyNote", true);
}

// A malformed address is refused whatever `exists` says, and `exists` counts only for an address
// other than the known one, so the player's own address is not reported as taken.
void LinkingEnterEmailView::ApplyInputStatus(const std::string& email, bool exists, bool updateTexts)
{
    std::string errorTerm;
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
    // With a Verified address, entering the same one gives false for both buttons and a different
    // valid one gives true for both. In CodeNotEntered the same address gives connect true and
    // edit false.
    SetConnectEnabled(email != _enteredEmail || _state == LinkingEmailState::CodeNotEntered);
    SetEditEnabled(email != _enteredEmail);
}

void LinkingEnterEmailView::OnEditingFinished()
{
    // Raised before the early return too, so that even an edit ending in a malformed address makes
    // older answers out of date.
    ++_check;
    const std::string email = _input.Text();
    const auto listener = _listener.Lock();
    // Without a listener there is no one to ask, so the local checks alone decide.
    if (!Util::ValidateEmail(email) || !listener) {
        ApplyInputStatus(email, false, true);
        return;
    }
    _input.SetBlocked(true);
    const int check = _check;
    listener->ValidateEmail(email).Callback(Weak(this, [this, check, email](const Task<bool>& answer) {
        // Comes before the number check, so an outdated answer does not leave the input blocked.
        _input.SetBlocked(false);
        if (check != _check)
            return;
        // The result is read only after a success; a failed task counts as a refusal and is passed
        // on as `exists`.
        const bool valid = answer.IsSucceeded() && answer.Result();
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
    // Everything is locked before the listener is told, so a second press is dropped and a failure
    // reported during the call can still unlock the input.
    SetConnectEnabled(false);
    SetEditEnabled(false);
    _input.SetEnabled(false);
    if (const auto listener = _listener.Lock())
        listener->OnSubmitButtonPressed(email);
}

void LinkingEnterEmailView::PressEdit()
{
    if (!_editEnabled)
        return;
    if (const auto listener = _listener.Lock())
        listener->OnEditButtonPressed(_input.Text());
}

void LinkingEnterEmailView::OnRequestCodeToEmailFailed()
{
    _input.SetEnabled(true);
    // A verified address gets the edit button back, the other cases get connect. Both stay off
    // until a change or the end of editing judges the input anew.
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
    // A hidden text item keeps its last text, which must not count as a current error.
    return Section.IsVisible("errorText") ? Section.TextOf("errorText") : std::string();
}

void LinkingEnterEmailView::SetConnectEnabled(bool enabled)
{
    // The flag is kept apart from the button, so the guard in PressConnect works without a button
    // item too.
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

} // namespace Quadrel::Core
