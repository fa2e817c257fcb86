/*
 * Switches one popup between a range choice and a waiting notice, and passes button presses to the
 * listener. Awake stores the button pointers that the setters and queries use, so it has to run
 * before them. `_selected` links the choice to the approve button: SelectRange sets it and enables
 * the button, while the ApproveRequired state resets both. On the waiting panel, the state and the
 * timer together decide when the update button can be pressed.
 */
#include "Core/View/Concrete/Privacy/AgeGateView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

constexpr const char* SelectedSprite = "Art/Buttons/Green.svg";
constexpr const char* SelectedPressedSprite = "Art/Buttons/GreenPressed.svg";
constexpr const char* UnselectedSprite = "Art/Buttons/Gray.svg";
constexpr const char* UnselectedPressedSprite = "Art/Buttons/GrayPressed.svg";

} // namespace

void AgeGateView::Awake()
{
    MonoView::Awake();
    for (int index = 0; index < RangeButtonCount; ++index) {
        const std::string field = "rangeButton" + std::to_string(index);
        // The index is captured by value, so each button reports its own number. No text key is
        // given, as the captions come from SetAgeRanges.
        _ranges[static_cast<std::size_t>(index)] =
            &AttachButton(field.c_str(), nullptr, [this, index] { SelectRange(index); });
    }
    _approve = &AttachButton("approveButton", "age_gate_approve_button", [this] {
        // A `_selected` of -1 means no choice yet, and then nothing is reported.
        if (const auto listener = _listener.Lock(); listener && _selected >= 0)
            listener->OnApprovePressed(_selected);
    });
    _update = &AttachButton("updateButton", "age_gate_update_button", [this] {
        // The press only asks the listener for the new state; the panels here change when
        // SetAgeGateState is called.
        if (const auto listener = _listener.Lock())
            listener->ChangeState(AgeGateState::ApproveRequired);
    });
    AttachButton("privacyButton", "age_gate_privacy_button", [this] {
        if (const auto listener = _listener.Lock())
            listener->OnPrivacyButtonPressed();
    });
    AttachButton("termsButton", "age_gate_terms_button", [this] {
        if (const auto listener = _listener.Lock())
            listener->OnTermsOfServicePressed();
    });
    AttachButton("supportButton", "age_gate_support_button", [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCustomerServicePressed();
    });
    AttachButton("deleteButton", "age_gate_delete_button", [this] {
        if (const auto listener = _listener.Lock())
            listener->OnDeleteButtonClicked();
    });
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized("age_gate_title"));
    if (QQuickItem* question = OptionalField("questionText"))
        Platform::SetPlainText(*question, Util::Localized("age_gate_question"));
    if (QQuickItem* waiting = OptionalField("waitingText"))
        Platform::SetPlainText(*waiting, Util::Localized("age_gate_waiting_popup_content"));
}

// Attaches a button to a required field, with a localized caption if `textKey` is given. The
// presses capture this view, so Weak ties them to its lifetime.
Engine::UiButton& AgeGateView::AttachButton(const char* field, const char* textKey, std::function<void()> press)
{
    auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
    if (textKey)
        button.Item()->setProperty("text", QString::fromStdString(Util::Localized(textKey)));
    button.AddOnClickListener(Weak(this, std::move(press)));
    return button;
}

// Approved leaves both panels as they are; None and unknown values reach the throw at the end.
void AgeGateView::SetAgeGateState(AgeGateState state)
{
    QQuickItem& ranges = Field("approveRequiredPopup");
    QQuickItem& waiting = Field("waitingPopup");
    switch (state) {
    case AgeGateState::ApproveRequired:
        ranges.setVisible(true);
        waiting.setVisible(false);
        // Coming back to the range panel drops an earlier choice: after range 2 was picked,
        // `_selected` is -1 again and approving needs a new pick.
        _selected = -1;
        _approve->SetInteractable(false);
        return;
    case AgeGateState::NotApprovedAndWaiting:
        ranges.setVisible(false);
        waiting.setVisible(true);
        // Stays disabled until SetTimer gets a value below 1 or the state becomes NotApproved.
        _update->SetInteractable(false);
        return;
    case AgeGateState::NotApproved:
        _update->SetInteractable(true);
        ranges.setVisible(false);
        waiting.setVisible(true);
        return;
    case AgeGateState::Approved: return;
    case AgeGateState::None: break;
    }
    throw ArgumentOutOfRangeException("state");
}

// Fills the four buttons in order. With two ranges, buttons 0 and 1 are shown with their texts,
// and 2 and 3 are hidden with empty text; ranges past the fourth are not shown.
void AgeGateView::SetAgeRanges(const std::vector<RegionalAgeRange>& ranges)
{
    // A button stands for a range: without its range it is not shown, so it cannot be pressed.
    for (std::size_t index = 0; index < _ranges.size(); ++index) {
        Engine::UiButton& button = *_ranges[index];
        const bool shown = index < ranges.size();
        button.Item()->setVisible(shown);
        button.Item()->setProperty("text", QString::fromStdString(shown ? ranges[index].RangeText : std::string()));
        button.ChangeSprites(UnselectedSprite, UnselectedPressedSprite, UnselectedSprite);
    }
}

void AgeGateView::SelectRange(int index)
{
    // In Qt Quick isVisible is also false when a parent is hidden, so a range cannot be picked
    // while its panel is out of view.
    if (index < 0 || index >= RangeButtonCount || !_ranges[static_cast<std::size_t>(index)]->Item()->isVisible())
        return;
    _selected = index;
    _approve->SetInteractable(true);
    // All four buttons are repainted, so the previously chosen one turns gray again.
    for (int other = 0; other < RangeButtonCount; ++other) {
        const bool chosen = other == index;
        _ranges[static_cast<std::size_t>(other)]->ChangeSprites(
            chosen ? SelectedSprite : UnselectedSprite, chosen ? SelectedPressedSprite : UnselectedPressedSprite,
            UnselectedSprite);
    }
}

// Expects the seconds left. At 1 the countdown is still shown; at 0 or below the header text
// replaces it and the update button is enabled. A positive value does not disable the button
// again.
void AgeGateView::SetTimer(std::int64_t seconds)
{
    if (seconds < 1) {
        Platform::SetPlainText(Field("countdownText"), Util::Localized("age_gate_waiting_popup_content_header"));
        _update->SetInteractable(true);
        return;
    }
    Platform::SetPlainText(
        Field("countdownText"),
        Format(Util::Localized("age_gate_waiting_popup_content_countdown_header"), AgeGateCountdownText(seconds)));
}

void AgeGateView::SetPlayerId(const std::string& id)
{
    Platform::SetPlainText(Field("playerId"), Format(Util::Localized("age_gate_waiting_popup_playerid"), id));
}

void AgeGateView::PressRange(int index)
{
    SelectRange(index);
}

// Calls the listener directly instead of going through the button, so it checks for itself that
// the button is enabled.
void AgeGateView::PressApprove()
{
    if (const auto listener = _listener.Lock(); listener && _selected >= 0 && _approve->IsInteractable())
        listener->OnApprovePressed(_selected);
}

// Counts effective visibility, so buttons under a hidden parent do not count.
int AgeGateView::ShownRangeCount() const
{
    int shown = 0;
    for (const auto* button : _ranges)
        shown += button->Item()->isVisible() ? 1 : 0;
    return shown;
}

bool AgeGateView::IsApproveEnabled() const
{
    return _approve->IsInteractable();
}

bool AgeGateView::IsUpdateEnabled() const
{
    return _update->IsInteractable();
}

bool AgeGateView::IsWaitingShown() const
{
    return Field("waitingPopup").isVisible();
}

std::string AgeGateView::CountdownText() const
{
    return Field("countdownText").property("text").toString().toStdString();
}

} // namespace Quadrel::Core
