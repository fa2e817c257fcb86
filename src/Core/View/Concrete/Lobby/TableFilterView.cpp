/*
 * Wires the filter popup's widgets once in Awake and then lets its listener fill them through
 * SetBetParameters and SetRoomContent. A chosen stake range is reported to the listener at once,
 * through OnBetOptionChanged. A chosen seat count is held in _pendingPlayerCount instead and
 * leaves only with the confirm button. The listener is locked anew for each event, so a press with
 * no listener set does nothing.
 */
#include "Core/View/Concrete/Lobby/TableFilterView.h"
#include "Core/View/Concrete/Lobby/SeatSelector.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/DropDown.h"
#include "Engine/UI/TwoButtonField.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQmlComponent>

namespace Quadrel::Core {

namespace {

void SetText(QQuickItem* label, std::string_view text)
{
    // Captions come from OptionalField, so a QML without one of them passes null here and simply
    // shows no text.
    if (label)
        Platform::SetPlainText(*label, text);
}

} // namespace

void TableFilterView::Awake()
{
    AnimatedPopupMonoView::Awake();
    auto& confirm = Engine::UiButton::Attach(GetNode(), Field("confirmButton"));
    confirm.AddOnClickListener(Weak(this, &TableFilterView::OnConfirm));
    confirm.Item()->setProperty("text", QString::fromStdString(Util::Localized("filter_tables_apply")));
    _confirm = &confirm;
    auto& close = Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    close.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseRequested();
    }));
    _close = &close;

    auto* prototype = qvariant_cast<QQmlComponent*>(Root()->property("rangeRow"));
    auto& ranges = GetNode().Add<Engine::DropDown>(
        GetNode(), Engine::DropDown::Parts{OptionalField("rangeHolder"), OptionalField("rangeText"), nullptr,
                                           OptionalField("rangeRows"),
                                           // The component belongs to the view's QML, which outlives the list.
                                           std::shared_ptr<QQmlComponent>(prototype, [](QQmlComponent*) {})});
    ranges.OnSelected.AddForEventLifetime(this, [this](int index) {
        Logger::Info("Select filter in view: {0}", index);
        if (const auto listener = _listener.Lock())
            listener->OnBetOptionChanged(index);
    });
    _ranges = &ranges;
    auto& open = Engine::UiButton::Attach(GetNode(), Field("rangeButton"));
    // The range button only forwards its click; the list itself is looked up through its handle at
    // that moment.
    open.AddOnClickListener(Weak(this, [this] {
        if (const auto list = _ranges.Lock())
            list->OnButtonClicked();
    }));

    auto& seats = AttachSeatSelector(GetNode(), Field("seatRow"));
    // Only the pending value changes here, so leaving by the close button reports no new seat
    // count.
    seats.OnSelected.AddForEventLifetime(this,
                                         [this](int position) { _pendingPlayerCount = PlayerCountFilterAt(position); });
    _seats = &seats;

    SetText(OptionalField("stakesCaption"), Util::Localized("filter_tables_stakes"));
    SetText(OptionalField("seatCaption"), Util::Localized("filter_tables_seats"));
    SetText(OptionalField("minLevelCaption"), Util::Localized("select_room_min_level"));
}

AnimatedPopupData TableFilterView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void TableFilterView::SetBetParameters(int selectedIndex, const std::vector<std::string>& rangeTexts,
                                       TablePlayerCountFilter playerCountFilter)
{
    if (const auto list = _ranges.Lock()) {
        // The rows go in before the index, because the index refers to the new texts.
        list->UpdateItems(rangeTexts, false);
        list->SetIndex(selectedIndex);
    }
    // This stands as the answer for rooms without a seat row; for a Plus room the next
    // SetRoomContent takes the selector's position instead.
    _pendingPlayerCount = playerCountFilter;
}

void TableFilterView::SetRoomContent(const TableFilterRoomContent& content)
{
    SetText(OptionalField("headerLabel"), content.Header);
    SetText(OptionalField("roomNameLabel"), content.RoomName);
    SetText(OptionalField("playerCountLabel"), content.PlayerCount);
    SetText(OptionalField("minStakeLabel"), content.MinStake);
    SetText(OptionalField("minLevelLabel"), std::to_string(content.MinLevel));
    // The level text is filled for every room type, but its row shows for Vip rooms alone.
    if (QQuickItem* level = OptionalField("minLevelRow"))
        level->setVisible(content.RoomType == RoomModel::SpecialRoomType::Vip);
    const bool plus = content.RoomType == RoomModel::SpecialRoomType::Plus;
    if (QQuickItem* seatRow = OptionalField("seatRow"))
        seatRow->setVisible(plus);
    // Takes over what the seat row now shows, so that confirming without touching it reports the
    // visible choice. In other rooms the row is hidden and the pending value stays as it was.
    if (const auto seats = _seats.Lock(); seats && plus)
        _pendingPlayerCount = PlayerCountFilterAt(seats->Index());
}

void TableFilterView::OnConfirm()
{
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    // The count must go first: OnFilterSelected tells the listener that the choice is finished,
    // and by then it has to know the count.
    listener->OnPlayerCountChanged(_pendingPlayerCount);
    listener->OnFilterSelected();
}

} // namespace Quadrel::Core
