/*
 * Turns taps and typed text in the report form into a single report for the listener. The
 * constructor connects the QML signals to handlers, and both a press on a reason and a change of
 * the complaint lead to `UpdateSend`, the one place that can enable send. The chosen indices are
 * kept here and pushed to the QML, while the complaint and mail live in their fields and are read
 * back when needed. `SetComplaintCategories` has to come before the first tap, since the reason
 * count starts at 0 and no index passes until it is set.
 */
#include "Core/View/Concrete/Profile/ReportProfileSectionView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QVariantList>

#include <algorithm>

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ReportProfileSectionView::ReportProfileSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    if (QQuickItem* section = _item.Item()) {
        // The reasons scroll and take taps the way Qt's own items do, and so do the text fields. The send button's
        // target is made after this one, so that it lies above it and takes the presses on the button.
        Platform::AddTouchTarget(node, *section).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
        // The handler takes no index from the signal, so the QML must set `pressedReason` before
        // it emits. A value that is no number reads as 0, which is the first reason.
        Engine::SignalRelay::Connect(*section, SIGNAL(reasonPressed()), Weak(this, [this] {
            if (QQuickItem* reported = _item.Item())
                PressReason(reported->property("pressedReason").toInt());
        }));
    }
    if (QQuickItem* send = _item.Part("sendButton")) {
        _send = &Engine::UiButton::Attach(node, *send);
        send->setProperty("text", Q(Util::Localized("report_send")));
        _send->AddOnClickListener(Weak(this, [this] { PressSend(); }));
    }
    // `SetComplaint` relies on this connection: it writes the text and leaves the send state to
    // the signal.
    if (QQuickItem* complaint = _item.Part("complaintField"))
        Engine::SignalRelay::Connect(*complaint, SIGNAL(textChanged()), Weak(this, [this] { UpdateSend(); }));
    _item.SetText("titleText", Util::Localized("report_title"));
    _item.SetText("complaintHint", Util::Localized("report_complaint_hint"));
    _item.SetText("emailHint", Util::Localized("login_with_email_hint"));
    _item.SetText("dsaObjects", Util::Localized("report_dsa_note"));
    UpdateSend();
}

void ReportProfileSectionView::SetSectionActive(bool active)
{
    // Hiding also empties a prefilled mail, which returns only with the next
    // `SetComplaintCategories`. The reasons and the selection mode stay.
    if (!active)
        ClearForm();
    _item.SetActive(active);
}

void ReportProfileSectionView::SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa,
                                                      const std::string& mail)
{
    // Must come first: indices chosen from the old list may not fit the new one, and clearing
    // later would wipe the mail set below.
    ClearForm();
    _multiSelect = isDsa;
    _reasonCount = reasons.size();
    QStringList texts;
    for (const std::string& reason : reasons)
        texts.push_back(Q(reason));
    if (QQuickItem* section = _item.Item())
        section->setProperty("reasons", texts);
    if (QQuickItem* notes = _item.Part("dsaObjects"))
        notes->setVisible(isDsa);
    if (!mail.empty())
        if (QQuickItem* email = _item.Part("emailField"))
            email->setProperty("text", Q(mail));
    // The reason rows are stacked by their column only when Qt next polishes the window, which may come after the
    // player's first tap: until then every row lies at the top, and that tap lands on the last one made.
    if (QQuickItem* section = _item.Item())
        Platform::LayOutNow(*section);
}

void ReportProfileSectionView::PressReason(int index)
{
    // With three reasons, 0 to 2 pass and 3 is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= _reasonCount)
        return;
    const auto chosen = std::ranges::find(_selected, index);
    // Pressing 2, 0, 2 leaves {0} here, because a second press removes the reason, but {2} in
    // single mode, where a repeated press keeps it. Several reasons stay in the order they were
    // pressed.
    if (_multiSelect) {
        if (chosen != _selected.end())
            _selected.erase(chosen);
        else
            _selected.push_back(index);
    } else {
        _selected = {index};
    }
    ShowSelection();
    UpdateSend();
    if (const auto listener = _listener.Lock())
        listener->OnDropdownDismissed();
}

void ReportProfileSectionView::SetComplaint(const std::string& text)
{
    if (QQuickItem* complaint = _item.Part("complaintField"))
        complaint->setProperty("text", Q(text));
}

void ReportProfileSectionView::PressSend()
{
    if (!_sendEnabled)
        return;
    const ReportButtonPressedEventArgs args{
        .Indices = _selected, .ComplaintMessage = _item.TextOf("complaintField"), .Mail = _item.TextOf("emailField")};
    // Disabled before the listener runs, so that another press, even during the call, stops at the
    // check above. The next change of reason or complaint enables send again.
    _sendEnabled = false;
    if (_send)
        _send->SetInteractable(false);
    if (const auto listener = _listener.Lock())
        listener->OnReportSendPressed(args);
}

void ReportProfileSectionView::SetEmailAreaVisible(bool visible)
{
    if (QQuickItem* area = _item.Part("emailArea"))
        area->setVisible(visible);
}

bool ReportProfileSectionView::IsEmailAreaVisible() const
{
    QQuickItem* area = _item.Part("emailArea");
    return area && area->property("visible").toBool() && _item.IsActive();
}

void ReportProfileSectionView::ClearForm()
{
    _selected.clear();
    ShowSelection();
    SetComplaint("");
    if (QQuickItem* email = _item.Part("emailField"))
        email->setProperty("text", QString());
    SetEmailAreaVisible(false);
    // Needed even though `SetComplaint` may trigger it: an already empty complaint does not change
    // and so emits no signal, yet the cleared selection must disable send.
    UpdateSend();
}

void ReportProfileSectionView::ShowSelection()
{
    QVariantList chosen;
    for (const std::int32_t index : _selected)
        chosen.push_back(index);
    if (QQuickItem* section = _item.Item())
        section->setProperty("selectedReasons", chosen);
}

void ReportProfileSectionView::UpdateSend()
{
    // The flag is kept even without a button, since `PressSend` tests it and not the button.
    _sendEnabled = !_selected.empty() && !_item.TextOf("complaintField").empty();
    if (_send)
        _send->SetInteractable(_sendEnabled);
}

} // namespace Quadrel::Core
