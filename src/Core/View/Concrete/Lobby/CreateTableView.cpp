/*
 * Lets the user pick a room, a stake and a seat count for a new table. The stake has two inputs, a
 * text field and a slider: OnStakeEntered carries a typed number to the slider, OnSliderMoved
 * carries a slider position to the field, and both report the stake to the listener.
 * SetRoomContent sets the limits `_minimum` and `_maximum` that both conversions rely on, so it
 * must run before either input means anything. Awake must come before all of it, as it attaches
 * the buttons and the field.
 */
#include "Core/View/Concrete/Lobby/CreateTableView.h"
#include "Core/View/Concrete/Lobby/SeatSelector.h"

#include "Core/Utils/Util.h"
#include "Core/View/Interface/Lobby/StakeSlider.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Engine/Text/SignalRelay.h"
#include "Engine/UI/TwoButtonField.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

namespace {

// Accepts null so that the result of OptionalField can be passed straight in; a layout without the
// row is left as it is.
void SetVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

} // namespace

void CreateTableView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _previous = &AttachButton("previousButton", &ICreateTableListener::OnPrevTableButtonPressed);
    _next = &AttachButton("nextButton", &ICreateTableListener::OnNextTableButtonPressed);
    _create = &AttachButton("createButton", &ICreateTableListener::OnCreateRequested);
    _close = &AttachButton("closeButton", &ICreateTableListener::OnCloseRequested);
    // This button shows an icon in place of a caption.
    _create->Item()->setProperty("text", QString());
    _create->Item()->setProperty("icon", QStringLiteral("Art/Icons/Check.svg"));

    // Typing the stake and dragging the slider's knob belong to Qt.
    for (const char* pointed : {"stakeField", "stakeSlider"})
        Platform::AddTouchTarget(GetNode(), Field(pointed)).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    auto& field = GetNode().Add<Engine::InputFieldFormatter>(Field("stakeField"));
    // Kept in `_untilDestroyed` so that OnDestroy can cut the subscription before the items go.
    _untilDestroyed.Add(field.OnNumberChanged, this, &CreateTableView::OnStakeEntered);
    _stakeField = &field;

    QQuickItem& slider = Field("stakeSlider");
    // The signal carries no value, so the position is read from the item, looked up afresh at each
    // move.
    Engine::SignalRelay::Connect(slider, SIGNAL(moved()), Weak(this, [this] {
                                     if (QQuickItem* item = OptionalField("stakeSlider"))
                                         OnSliderMoved(item->property("position").toFloat());
                                 }));

    auto& seats = AttachSeatSelector(GetNode(), Field("seatRow"));
    seats.OnSelected.AddForEventLifetime(this, [this](int index) {
        if (const auto listener = _listener.Lock())
            listener->OnPlayerCountChanged(index);
    });
    _seats = &seats;

    const auto label = [this](const char* field, std::string_view term) {
        if (QQuickItem* item = OptionalField(field))
            Platform::SetPlainText(*item, Util::Localized(term));
    };
    label("stakeCaption", "create_table_stake");
    label("minLevelCaption", "select_room_min_level");
    label("seatCaption", "create_table_seat_count");
}

// Hands the shown text to the formatter as if the user had finished typing.
void CreateTableView::EndStakeEdit()
{
    if (const auto field = _stakeField.Lock())
        field->OnEndEdit(StakeText());
}

// The subscription is cleared before the base class tears down; in the other order a late end of
// editing could still reach OnStakeEntered.
void CreateTableView::OnDestroy()
{
    // Tearing the items down ends an editing of the field, when the popup is past reporting a stake.
    _untilDestroyed.Clear();
    AnimatedPopupMonoView::OnDestroy();
}

Engine::UiButton& CreateTableView::AttachButton(const char* field, void (ICreateTableListener::*report)())
{
    auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
    button.AddOnClickListener(Weak(this, [this, report] {
        // The create press ends an edit of the field first, as a press beside a field does on a phone: the table is
        // made at the stake that the field shows, brought within the limits, and not at the last one the slider
        // reported.
        if (report == &ICreateTableListener::OnCreateRequested)
            EndStakeEdit();
        if (const auto listener = _listener.Lock())
            ((*listener).*report)();
    }));
    return button;
}

AnimatedPopupData CreateTableView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void CreateTableView::SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount)
{
    Platform::SetPlainText(Field("headerLabel"), header);
    Platform::SetPlainText(Field("roomNameLabel"), roomName);
    Platform::SetPlainText(Field("playerCountLabel"), playerCount);
}

// Uses the buttons without a check, so Awake must have run.
void CreateTableView::SetButtonsInteractable(bool previousEnabled, bool nextEnabled)
{
    _previous->SetInteractable(previousEnabled);
    _next->SetInteractable(nextEnabled);
}

void CreateTableView::SetNavigationButtonsActive(bool active)
{
    _previous->SetActive(active);
    _next->SetActive(active);
}

// Switches the popup to another room. The limits are stored and given to the field before the
// first stake is worked out and set, since a stake set earlier would be measured against the
// previous room's limits.
void CreateTableView::SetRoomContent(const CreateTableRoomContent& content)
{
    SetNavigationButtonsActive(content.FromMainScreen);
    _minimum = content.MinStake;
    _maximum = content.MaxStake;
    if (QQuickItem* minimum = OptionalField("minStakeLabel"))
        Platform::SetPlainText(*minimum,
                               Util::LocalizedFormat("create_table_min_stake", Util::NumberToString(content.MinStake)));
    if (const auto field = _stakeField.Lock()) {
        field->SetMinValue(_minimum);
        field->SetMaxValue(_maximum);
    }
    // The level row belongs to Vip rooms and the seat row to Plus rooms, so at most one of the two
    // shows.
    SetVisible(OptionalField("minLevelRow"), content.RoomType == RoomModel::SpecialRoomType::Vip);
    if (QQuickItem* level = OptionalField("minLevelLabel"))
        Platform::SetPlainText(*level, std::to_string(content.MinLevel));
    SetVisible(OptionalField("seatRow"), content.RoomType == RoomModel::SpecialRoomType::Plus);
    // Each room starts again at the first seat choice, whatever was picked for the one before.
    if (const auto seats = _seats.Lock())
        seats->SetIndex(0);

    const std::int64_t initial = StakeSlider::InitialStake(content.UserChips, _minimum, _maximum);
    if (const auto field = _stakeField.Lock())
        field->SetValue(initial);
    // Called directly so that the slider moves and the listener learns the starting stake without
    // any input from the user.
    OnStakeEntered(initial);
}

void CreateTableView::OnStakeEntered(std::int64_t stake)
{
    const float position = StakeSlider::PositionOf(stake, _minimum, _maximum);
    if (StakeSlider::AtOrPastAnEnd(position)) {
        // At an end the slider reports the stake, so that the field and the stake agree with the slider's clamp.
        SetSliderPosition(position);
        OnSliderMoved(position);
        return;
    }
    // Between the ends the typed number itself is reported, not the one the slider position would
    // convert back to, so the user's exact amount is kept.
    SetSliderPosition(position);
    Report(stake);
}

// Here the position leads: the stake is worked out from it, reported, and then written into the
// field.
void CreateTableView::OnSliderMoved(float position)
{
    const std::int64_t stake = StakeSlider::StakeAt(position, _minimum, _maximum);
    SetSliderPosition(position);
    Report(stake);
    if (const auto field = _stakeField.Lock())
        field->SetValue(stake);
}

void CreateTableView::Report(std::int64_t stake)
{
    if (const auto listener = _listener.Lock())
        listener->OnBetOptionChanged(stake);
}

// Holds the position between 0 and BetSliderMaxValue, as a stake outside the limits may give one
// beyond the track: -0.2 is written as 0.
void CreateTableView::SetSliderPosition(float position)
{
    if (QQuickItem* slider = OptionalField("stakeSlider"))
        slider->setProperty("position",
                            static_cast<double>(std::clamp(position, 0.0f, StakeSlider::BetSliderMaxValue)));
}

// Gives 0 when the layout has no slider, the same as a slider at its lower end.
float CreateTableView::SliderPosition() const
{
    QQuickItem* slider = OptionalField("stakeSlider");
    return slider ? slider->property("position").toFloat() : 0;
}

// The text as it stands in the field, which may be half typed or outside the limits; empty when
// there is no field.
std::string CreateTableView::StakeText() const
{
    QQuickItem* field = OptionalField("stakeField");
    return field ? field->property("text").toString().toStdString() : "";
}

} // namespace Quadrel::Core
