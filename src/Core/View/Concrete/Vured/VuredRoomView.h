#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vured/IVuredLobbyListener.h"
#include "Core/View/Interface/Vured/IVuredLobbyView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <optional>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One table card of the Vured lobby: the stake, the smallest and largest balance, and the play or cancel button.
/// Fields of its QML item: `betText`, `minText`, `maxText`, `timerPositioner` (where the lobby's countdown stands),
/// and the UiButtons `playNowButton`, `cancelPlayNowButton` and `fillTableButton`.
class VuredRoomView final : public Object
{
public:
    VuredRoomView(Platform::Node& node, QQuickItem& item);

    void SetTable(const VuredTableModel& table);
    /// Writes the captions and button texts in the current language.
    void Localize();
    const std::optional<VuredTableModel>& Table() const { return _table; }
    /// The play button for true, the cancel button for false.
    void SetButtonState(bool play);

    QQuickItem* Item() const { return _item; }
    Engine::UiButton* PlayButton() const { return _play.Get(); }
    Engine::UiButton* CancelButton() const { return _cancel.Get(); }

    Runtime::Event<VuredRoomView&, std::int64_t> OnPlayRequested;
    Runtime::Event<> OnCancelRequested;
    /// Filling the table with bots; the card's fill button is never offered, so nothing raises it yet.
    Runtime::Event<> OnFillTableRequested;

private:
    QPointer<QQuickItem> _item;
    Handle<Engine::UiButton> _play, _cancel, _fill;
    std::optional<VuredTableModel> _table;
};

} // namespace Quadrel::Core
