/*
 * Draws one lobby table on a QML card and turns presses on its seats into events. The constructor
 * binds the buttons and pictures once; ShowTable then refills the seats for each table given, so
 * one card serves many tables in turn. The press handlers read what ShowTable last kept and need
 * no rebinding.
 */
#include "Core/View/Concrete/Lobby/LobbyTableCard.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Lobby/LobbyButtons.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

using namespace ItemParts;

LobbyTableCard::LobbyTableCard(Platform::Node& node, QQuickItem& item) : _item(&item)
{
    for (int index = 0; index < MaxSeats; ++index) {
        Seat& seat = _seats[index];
        seat.Item = Part(&item, ("seat" + std::to_string(index)).c_str());
        auto& sit = Engine::UiButton::Attach(node, *Part(seat.Item, "sitButton"));
        sit.AddOnClickListener([this, index] { OnSitRequested.Raise(index, _table); });
        auto& profile = Engine::UiButton::Attach(node, *Part(seat.Item, "profileButton"));
        // An empty seat holds no player, so a press there raises nothing.
        profile.AddOnClickListener([this, index] {
            if (const auto& player = _seats[index].Player)
                OnProfileRequested.Raise(player->UserId);
        });
        seat.Sit = &sit;
        seat.Profile = &profile;
        // On the profile button's node: an empty seat, whose button is off, downloads nothing.
        seat.Picture = &profile.GetNode().Add<Engine::RemoteUiImage>(*Part(seat.Item, "pictureImage"));
    }
}

// LobbyView calls this just before ShowTable, which sets a picture again only for occupied seats.
void LobbyTableCard::ResetSeatImages()
{
    for (Seat& seat : _seats)
        if (const auto picture = seat.Picture.Lock())
            picture->SetImageUrl("");
}

void LobbyTableCard::ShowTable(const std::shared_ptr<TableModel>& table)
{
    // A null table is kept too, but the texts and seats drawn before stay as they are.
    _table = table;
    if (!table)
        return;
    SetText(Part(_item, "safeLabel"),
            Util::LocalizedFormat("lobby_table_safe", Util::ChipFormat(table->ChipsForTarvo)));
    SetText(Part(_item, "seatCountLabel"), std::to_string(table->MaxPlayerCount));
    SetText(Part(_item, "stakeLabel"), Util::LocalizedFormat("lobby_table_stake", Util::ChipFormat(table->GameCost)));
    // Zero chips still show the safe; only a negative amount hides it.
    SetVisible(Part(_item, "safeInfo"), table->ChipsForTarvo >= 0);
    // Every seat is visited, so none keeps the previous table's player. With MaxPlayerCount 2 and
    // one player in Users, seat 0 shows the player, seat 1 offers to sit, and seats 2 and 3 are
    // hidden.
    for (int index = 0; index < MaxSeats; ++index) {
        SetVisible(_seats[index].Item, index < table->MaxPlayerCount);
        const bool known = index < static_cast<int>(table->Users.size());
        ShowSeat(_seats[index], known ? table->Users[index] : std::nullopt);
    }
}

void LobbyTableCard::ShowSeat(Seat& seat, const std::optional<TableSeatPlayerModel>& player)
{
    seat.Player = player;
    seat.Profile->SetActive(player.has_value());
    seat.Sit->SetActive(!player);
    SetVisible(Part(seat.Item, "sitFrame"), !player);
    if (!player)
        return;
    // Names come from other players: drawn as plain text, never as markup.
    SetText(Part(seat.Item, "nameLabel"), Util::NameFormat(player->Name));
    if (const auto picture = seat.Picture.Lock())
        picture->SetImageUrl(player->FacebookImageUrl);
}

void LobbyTableCard::SetPlusLook(bool plus)
{
    // The QPointer turns null once the QML item is destroyed.
    if (_item)
        _item->setProperty("plusLook", plus);
    SetVisible(Part(_item, "seatCountInfo"), plus);
}

} // namespace Quadrel::Core
