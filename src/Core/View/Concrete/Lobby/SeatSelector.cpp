/*
 * Builds the seat picker from a row's label and two arrows, and fills it with one localized text
 * per table size. The texts are made once, when the picker is attached.
 */
#include "Core/View/Concrete/Lobby/SeatSelector.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/UI/TwoButtonField.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

namespace {

constexpr int FewestSeats = 2;
constexpr int MostSeats = 4;

QQuickItem& Part(QQuickItem& row, const char* field)
{
    auto* part = qvariant_cast<QQuickItem*>(row.property(field));
    // The cast gives null both for a missing property and for one that holds no item, so either
    // stops the loading with the field's name.
    if (!part)
        throw Platform::ViewLoadException(std::string("The seat row has no ") + field);
    return *part;
}

} // namespace

Engine::TwoButtonField& AttachSeatSelector(Platform::Node& view, QQuickItem& seatRow)
{
    auto& left = Engine::UiButton::Attach(view, Part(seatRow, "seatLeft"));
    auto& right = Engine::UiButton::Attach(view, Part(seatRow, "seatRight"));
    auto& seats = view.Add<Engine::TwoButtonField>(&Part(seatRow, "seatLabel"), nullptr, left, right);
    // The values below are already localized texts, not keys to look up.
    seats.Localize = false;
    std::vector<Engine::TextSpritePair> counts;
    for (int seatCount = FewestSeats; seatCount <= MostSeats; ++seatCount)
        counts.push_back({Util::LocalizedFormat("create_table_seats", seatCount), {}});
    seats.SetValues(std::move(counts));
    return seats;
}

} // namespace Quadrel::Core
