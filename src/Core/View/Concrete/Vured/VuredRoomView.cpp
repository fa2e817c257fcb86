/*
 * Fills one table card and turns its button clicks into events. The constructor attaches the
 * buttons and writes the captions; `SetTable` then supplies the amounts and the id that a play
 * click reports. `SetButtonState` swaps play and cancel, so one of the two is offered at a time.
 */
#include "Core/View/Concrete/Vured/VuredRoomView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Lobby/LobbyButtons.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Core/View/Interface/Vured/VuredCarousel.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

namespace {

QQuickItem& Child(QQuickItem& item, const char* field)
{
    // A property that is absent or holds no item converts to null, so a card with a missing part
    // fails with the field's name.
    auto* child = qvariant_cast<QQuickItem*>(item.property(field));
    if (!child)
        throw Platform::ViewLoadException(std::string("A Vured table card has no ") + field + ".");
    return *child;
}

std::string ChipsText(std::int64_t chips)
{
    return Util::LocalizedFormat("vured_chips", Util::ChipFormat(chips));
}

} // namespace

// One card

VuredRoomView::VuredRoomView(Platform::Node& node, QQuickItem& item) : _item(&item)
{
    _play = &Engine::UiButton::Attach(node, Child(item, "playNowButton"));
    _cancel = &Engine::UiButton::Attach(node, Child(item, "cancelPlayNowButton"));
    _fill = &Engine::UiButton::Attach(node, Child(item, "fillTableButton"));
    // Until `SetTable` has run there is no id to report, and a click raises nothing.
    _play->AddOnClickListener(Weak(this, [this] {
        if (_table)
            OnPlayRequested.Raise(*this, _table->Id);
    }));
    _cancel->AddOnClickListener(Weak(this, [this] { OnCancelRequested.Raise(); }));
    // Filling a table with bots is not offered from the cards.
    _fill->SetActive(false);
    // Both calls use the attached buttons, so they must come after the three `Attach` lines. A new
    // card starts by offering play.
    Localize();
    SetButtonState(true);
}

void VuredRoomView::Localize()
{
    _play->Item()->setProperty("text", QString::fromStdString(Util::Localized("play_now")));
    _cancel->Item()->setProperty("text", QString::fromStdString(Util::Localized("vured_cancel")));
    for (const auto& [field, term] :
         {std::pair{"betCaption", "vured_bet"}, {"minCaption", "vured_min_entry"}, {"maxCaption", "vured_max_entry"}})
        Platform::SetPlainText(Child(*_item, field), Util::Localized(term));
}

void VuredRoomView::SetTable(const VuredTableModel& table)
{
    _table = table;
    Platform::SetPlainText(Child(*_item, "betText"), ChipsText(table.Bet));
    Platform::SetPlainText(Child(*_item, "minText"), ChipsText(table.MinEntry));
    // A largest balance of 0 means no upper limit and shows as dashes, not as zero chips.
    Platform::SetPlainText(Child(*_item, "maxText"), table.MaxEntry == 0 ? "---" : ChipsText(table.MaxEntry));
}

void VuredRoomView::SetButtonState(bool play)
{
    _play->SetActive(play);
    _cancel->SetActive(!play);
    _fill->SetActive(false);
}

} // namespace Quadrel::Core
