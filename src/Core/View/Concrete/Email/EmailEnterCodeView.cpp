#include "Core/View/Concrete/Email/EmailEnterCodeView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QMetaObject>

#include <algorithm>

namespace Quadrel::Core {

namespace {

using ItemParts::RepeatedItems;

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The enter-code section.

EmailEnterCodeView::EmailEnterCodeView(QQuickItem* item, Platform::Node& node) : EmailSectionView(item, node)
{
    const auto keys = RepeatedItems(Section.Part("keyRepeater"));
    for (QQuickItem* key : keys) {
        const std::string digit = key->property("text").toString().toStdString();
        if (digit.size() == 1)
            Section.Button(key, Weak(this, [this, digit = digit[0]] { PressDigit(digit); }));
    }
    Section.Button("deleteKey", Weak(this, [this] { PressDelete(); }));
    _resend = Section.Button("resendButton", Weak(this, [this] { PressResend(); }));
    _submit = Section.Button("submitButton", Weak(this, [this] {
                                 if (_submitEnabled)
                                     PressSubmit();
                             }));
    Section.Button("closeButton", Weak(this, [this] {
                       if (const auto listener = _listener.Lock())
                           listener->OnCloseButtonPressed();
                   }));
    if (_submit)
        _submit->Item()->setProperty("text", Q(Util::Localized("email_code_submit")));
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
    return RepeatedItems(Section.Part("slotRepeater"));
}

std::string EmailEnterCodeView::EnteredCode() const
{
    std::string code;
    for (QQuickItem* slot : Slots())
        code += slot->property("digit").toString().toStdString();
    return code;
}

bool EmailEnterCodeView::AllDigitsEntered() const
{
    const auto slots = Slots();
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
    HideCursors();
    ShowCursor();
}

void EmailEnterCodeView::PressDigit(char digit)
{
    if (AllDigitsEntered()) {
        Logger::Info("[LoginEmailEnterCodeView]::OnDigitPressed all codes are entered already");
        return;
    }
    HideCursors();
    const auto slots = Slots();
    if (_index < slots.size())
        slots[_index]->setProperty("digit", QString(QChar::fromLatin1(digit)));
    ++_index;
    const bool complete = AllDigitsEntered();
    SetSubmitEnabled(complete);
    if (!complete)
        ShowCursor();
}

void EmailEnterCodeView::PressDelete()
{
    HideCursors();
    const auto slots = Slots();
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
    if (!AllDigitsEntered()) {
        // The digits of a one-time code stay out of the log, however many were typed.
        Logger::Error("[LoginEmailEnterCodeView]::OnSubmitButtonPressed all codes not entered... entered digits: {0}",
                      EnteredCode().size());
        SetSubmitEnabled(false);
        return;
    }
    SetSubmitEnabled(false);
    if (const auto listener = _listener.Lock())
        listener->OnSubmitCodePressed(EnteredCode());
}

void EmailEnterCodeView::OnEnteredCodeIsWrong()
{
    Section.SetVisible("wrongCodeMarker", true);
}

void EmailEnterCodeView::SetSubmitEnabled(bool enabled)
{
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

} // namespace Quadrel::Core
