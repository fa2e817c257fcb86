#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Lobby/ITableFilterListener.h"
#include "Core/View/Interface/Lobby/ITableFilterView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class DropDown;
class TwoButtonField;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The table filter popup. Fields of its QML: `contentParent`, `headerLabel`, `roomNameLabel`, `playerCountLabel`,
/// `minStakeLabel`, `minLevelRow` with `minLevelLabel`, the drop-down parts `rangeButton` (a UiButton over the
/// chosen text), `rangeText`, `rangeHolder`, `rangeRows` and the row component `rangeRow`, the seat row `seatRow`
/// with `seatLabel`, `seatLeft` and `seatRight`, and the UiButtons `confirmButton` and `closeButton`.
class TableFilterView final : public AnimatedPopupMonoView, public ITableFilterView
{
public:
    void SetListener(Handle<ITableFilterListener> listener) override { _listener = std::move(listener); }
    void SetBetParameters(int selectedIndex, const std::vector<std::string>& rangeTexts,
                          TablePlayerCountFilter playerCountFilter) override;
    void SetRoomContent(const TableFilterRoomContent& content) override;

    TablePlayerCountFilter PendingPlayerCount() const { return _pendingPlayerCount; }
    Engine::DropDown* Ranges() const { return _ranges.Get(); }
    Engine::TwoButtonField* Seats() const { return _seats.Get(); }
    Engine::UiButton* ConfirmButton() const { return _confirm.Get(); }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void OnConfirm();

    Handle<ITableFilterListener> _listener;
    Handle<Engine::DropDown> _ranges;
    Handle<Engine::TwoButtonField> _seats;
    Handle<Engine::UiButton> _confirm, _close;
    TablePlayerCountFilter _pendingPlayerCount = TablePlayerCountFilter::All;
};

} // namespace Quadrel::Core
