#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Lobby/ILobbyListener.h"
#include "Core/View/Interface/Lobby/ILobbyView.h"
#include "Core/View/Interface/Lobby/ITableCard.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <optional>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// One table card of a room's screen: the table's stake, its safe and its seats, each either the seated player or
/// a button to sit down. Fields of its QML item: `stakeLabel`, `safeInfo`, `safeLabel`, `seatCountInfo`,
/// `seatCountLabel`, `plusLook` (a bool), and `seat0`..`seat3`, each with `nameLabel`, `profileButton`, `sitButton`,
/// `sitFrame` and `pictureImage`. A seated player's picture comes through the shared picture cache; the seat shows
/// the player's initial until it has arrived, and when it cannot.
class LobbyTableCard final : public ITableCard
{
public:
    static constexpr int MaxSeats = 4;

    LobbyTableCard(Platform::Node& node, QQuickItem& item);

    void ResetSeatImages() override;
    void ShowTable(const std::shared_ptr<TableModel>& table) override;
    void SetPlusLook(bool plus);

    QQuickItem* Item() const { return _item; }
    const std::shared_ptr<TableModel>& Table() const { return _table; }
    Engine::UiButton* SitButton(int seat) const { return _seats[seat].Sit.Get(); }
    Engine::UiButton* ProfileButton(int seat) const { return _seats[seat].Profile.Get(); }
    Engine::RemoteUiImage* Picture(int seat) const { return _seats[seat].Picture.Get(); }

    /// Seat index and the table shown.
    Runtime::Event<int, std::shared_ptr<TableModel>> OnSitRequested;
    Runtime::Event<std::string> OnProfileRequested;

private:
    struct Seat
    {
        QPointer<QQuickItem> Item;
        Handle<Engine::UiButton> Sit, Profile;
        Handle<Engine::RemoteUiImage> Picture;
        std::optional<TableSeatPlayerModel> Player;
    };

    void ShowSeat(Seat& seat, const std::optional<TableSeatPlayerModel>& player);

    QPointer<QQuickItem> _item;
    std::shared_ptr<TableModel> _table;
    std::array<Seat, MaxSeats> _seats;
};

} // namespace Quadrel::Core
