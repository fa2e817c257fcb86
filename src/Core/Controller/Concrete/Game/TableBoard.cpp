/*
 * Builds the racks, stacks and draw pile around one seat and wires them so that tiles pass from
 * each thrower over a stack to the next drawer. The constructor makes the pieces, Show loads their
 * views, and only then can LinkFullTable hand the stack views to the bottom rack. Relink later
 * rewires the same pieces as players come and go, while TakeSeat swaps three of them when a
 * watcher sits down. Places and corners double as array indexes, so the order of both enums
 * matters.
 */
#include "Core/Controller/Concrete/Game/TableBoard.h"

#include "Core/Controller/Concrete/Game/BasicPlayerPool.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"
#include "Core/Controller/Concrete/Game/BasicRemotePool.h"
#include "Core/Controller/Concrete/Game/CornerStackController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/RemoteRack.h"
#include "Core/Controller/Concrete/Game/SeatRackController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

TableBoard::TableBoard(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    _serviceLocator(serviceLocator), _context(context), _model(serviceLocator->Get<ActiveGameModel>())
{
    const bool watching = _model->AmISpectator();
    _seat = watching ? 0 : _model->MyPosition;
    // Turns a place into a seat index, as Bottom to Left are also the offsets 0 to 3. With four
    // seats and local seat 2, Left gives (2 + 3) % 4 = 1.
    const auto seat = [this](int offset) { return (_seat + offset) % ActiveGameModel::SeatCount; };
    if (watching) {
        _racks[Bottom] = New<BasicBottomRackController>(serviceLocator, context);
        _pool = New<BasicRemotePool>(serviceLocator, context);
        _stacks[BottomLeft] = New<BasicBottomLeftStackController>(serviceLocator, context);
    } else {
        _racks[Bottom] = New<BasicPlayerRackController>(serviceLocator, context);
        _pool = New<BasicPlayerPool>(serviceLocator, context);
        _stacks[BottomLeft] = New<BasicPlayerStack>(serviceLocator, context);
    }
    _racks[Right] = New<BasicRightRackController>(serviceLocator, context);
    _racks[Top] = New<BasicTopRackController>(serviceLocator, context);
    _racks[Left] = New<BasicLeftRackController>(serviceLocator, context);
    for (int place = Bottom; place <= Left; ++place)
        _racks[static_cast<std::size_t>(place)]->Index = seat(place);
    _stacks[TopLeft] = New<BasicTopLeftStackController>(serviceLocator, context);
    _stacks[TopRight] = New<BasicTopRightStackController>(serviceLocator, context);
    _stacks[BottomRight] = New<BasicBottomRightStackController>(serviceLocator, context);
}

Task<> TableBoard::Show()
{
    std::vector<Task<>> shown;
    for (const auto& rack : _racks)
        shown.push_back(rack->Show());
    shown.push_back(_pool->Show());
    for (const auto& stack : _stacks)
        shown.push_back(stack->Show());
    return WhenAll(std::move(shown));
}

// Sets both ends of one hand-over: where the thrower discards, and who draws from there. Racks and
// stacks that a call doesn't name keep their earlier links, so each seating has to name every
// stack it uses and idle the rest.
void TableBoard::Link(Place thrower, Corner stack, Place drawer)
{
    _racks[thrower]->SetStackPile(_stacks[stack]);
    _stacks[stack]->SetRack(_racks[drawer]);
}

void TableBoard::Idle(Corner stack)
{
    _stacks[stack]->SetRack(nullptr);
}

void TableBoard::GiveStackViews()
{
    // The index is a Corner on both sides. The views are read at this moment, so a replaced stack
    // needs another call before the bottom rack knows its view.
    for (std::size_t corner = 0; corner < _stacks.size(); ++corner)
        _racks[Bottom]->StackViews[corner] = _stacks[corner]->GetStackView();
}

void TableBoard::Relink()
{
    const int p = _model->MyPosition;
    const auto seat = [p](int offset) { return (p + offset) % ActiveGameModel::SeatCount; };
    // A watcher has a negative position, from which the offsets would give wrong indexes: -1 + 0
    // stays -1 under %. The indexes set earlier are kept instead.
    if (p >= 0) {
        _seat = p;
        for (int place = Bottom; place <= Left; ++place)
            _racks[static_cast<std::size_t>(place)]->Index = seat(place);
    }
    for (const auto& rack : _racks)
        if (const auto remote = As<RemoteRack>(rack))
            remote->RearrangeRack();
    // Links wait until the bottom rack has its view; the seat indexes above are already up to date
    // by then.
    if (!_racks[Bottom]->GetRackView())
        return;
    const int seated = static_cast<int>(_model->GetPlayers().size());
    LinkSeats(seated);
    if (seated != 1)
        GiveStackViews();
}

// In each link below, the bottom rack throws onto the bottom-right stack and draws from the
// bottom-left one. Any other seat draws from the corner just before it in turn order, Right from
// BottomRight, Top from TopRight and Left from TopLeft, unless the bottom rack throws to it: then
// it draws from BottomRight.
void TableBoard::LinkSeats(int seated)
{
    const auto filled = [this](Place place) { return _racks[place]->IsFilled(); };
    // With one player the links are laid out for the opponents still to come, by the table's size
    // alone. For a size other than 2 or 3 the present links stay.
    if (seated == 1) {
        if (_model->MaxPlayerCount == 3) {
            Link(Bottom, BottomRight, Right), Link(Right, TopRight, Top), Link(Top, BottomLeft, Bottom);
            Idle(TopLeft);
        } else if (_model->MaxPlayerCount == 2) {
            Link(Bottom, BottomRight, Top), Link(Top, BottomLeft, Bottom);
            Idle(TopRight), Idle(TopLeft);
        }
        return;
    }
    // A running game is linked by who sits there, a table still filling by its full size. With
    // three players at a table for four, that is three links during the game and all four before
    // it.
    const int expected = _model->IsGameActive ? seated : _model->MaxPlayerCount;
    if (expected == 4) {
        Link(Bottom, BottomRight, Right), Link(Right, TopRight, Top), Link(Top, TopLeft, Left);
        Link(Left, BottomLeft, Bottom);
        return;
    }
    const auto bottomRightTop = [this] {
        Link(Bottom, BottomRight, Right), Link(Right, TopRight, Top), Link(Top, BottomLeft, Bottom);
        Idle(TopLeft);
    };
    if (expected == 3) {
        // With the bottom place empty, the left rack's discards go across to BottomRight, where
        // the right rack draws.
        if (filled(Right) && filled(Top) && filled(Left)) {
            Link(Right, TopRight, Top), Link(Top, TopLeft, Left), Link(Left, BottomRight, Right);
            Idle(BottomLeft);
        } else if (filled(Right) && filled(Top) && filled(Bottom)) {
            bottomRightTop();
        } else if (filled(Right) && filled(Left) && filled(Bottom)) {
            Link(Bottom, BottomRight, Right), Link(Right, TopLeft, Left), Link(Left, BottomLeft, Bottom);
            Idle(TopRight);
        } else if (filled(Top) && filled(Left) && filled(Bottom)) {
            Link(Bottom, BottomRight, Top), Link(Top, TopLeft, Left), Link(Left, BottomLeft, Bottom);
            Idle(TopRight);
        } else if (filled(Bottom) && filled(Right) && !_model->IsGameActive) {
            // Two of three have sat down and the game hasn't begun: the third is linked as if it
            // will sit at the top. Other pairs leave the links unchanged.
            bottomRightTop();
        }
        return;
    }
    if (expected != 2)
        return;
    if (filled(Right)) {
        if (filled(Top)) {
            Link(Right, TopRight, Top), Link(Top, BottomRight, Right);
            Idle(BottomLeft), Idle(TopLeft);
        } else if (filled(Left)) {
            Link(Right, TopLeft, Left), Link(Left, BottomRight, Right);
            Idle(TopRight), Idle(BottomLeft);
        } else if (filled(Bottom)) {
            Link(Bottom, BottomRight, Right), Link(Right, BottomLeft, Bottom);
            Idle(TopRight), Idle(TopLeft);
        } else {
            // The right rack has no partner to throw to, so only the stack it draws from is set.
            _stacks[BottomRight]->SetRack(_racks[Right]);
        }
    } else if (filled(Top) && filled(Bottom)) {
        Link(Bottom, BottomRight, Top), Link(Top, BottomLeft, Bottom);
        Idle(TopRight), Idle(TopLeft);
    } else if (filled(Top) && filled(Left)) {
        Link(Left, TopRight, Top), Link(Top, TopLeft, Left);
        Idle(BottomRight), Idle(BottomLeft);
    } else if (filled(Left) && filled(Bottom)) {
        Link(Bottom, BottomRight, Left), Link(Left, BottomLeft, Bottom);
        Idle(TopRight), Idle(TopLeft);
    }
}

bool TableBoard::IsWatching() const
{
    // Goes by the kind of rack in place, not by the model. It therefore stays true after the model
    // has given the user a seat, until TakeSeat swaps the rack.
    return !As<BasicPlayerRackController>(_racks[Bottom]);
}

Task<> TableBoard::TakeSeat()
{
    const auto pin = Self(this);
    // The rack is swapped before the first wait below, so a second call during the loading ends
    // here, without waiting for the new views.
    if (!IsWatching() || _model->AmISpectator())
        co_return;
    _racks[Bottom]->Dispose();
    _stacks[BottomLeft]->Dispose();
    _pool->Dispose();
    _seat = _model->MyPosition;
    _racks[Bottom] = New<BasicPlayerRackController>(_serviceLocator, _context);
    // Only the new bottom rack gets its index here; the other three take theirs from the new local
    // seat in Relink.
    _racks[Bottom]->Index = _seat;
    _stacks[BottomLeft] = New<BasicPlayerStack>(_serviceLocator, _context);
    _pool = New<BasicPlayerPool>(_serviceLocator, _context);
    // The views must be loaded before linking, because LinkFullTable reads the new stack's view.
    co_await WhenAll(std::vector<Task<>>{_racks[Bottom]->Show(), _stacks[BottomLeft]->Show(), _pool->Show()});
    LinkFullTable();
}

void TableBoard::LinkFullTable()
{
    // Every link follows the turn order: a rack throws onto the stack that the next seat draws from.
    _racks[Bottom]->SetStackPile(_stacks[BottomRight]);
    _racks[Right]->SetStackPile(_stacks[TopRight]);
    _racks[Top]->SetStackPile(_stacks[TopLeft]);
    _racks[Left]->SetStackPile(_stacks[BottomLeft]);
    _stacks[BottomLeft]->SetRack(_racks[Bottom]);
    _stacks[BottomRight]->SetRack(_racks[Right]);
    _stacks[TopRight]->SetRack(_racks[Top]);
    _stacks[TopLeft]->SetRack(_racks[Left]);
    GiveStackViews();

    // The pile learns its racks only here, as Relink doesn't touch it; a pile made by TakeSeat
    // starts without them.
    for (const auto& rack : _racks)
        _pool->AddRack(rack);
    _pool->SetStackPile(_stacks[BottomRight]);
    if (const auto pool = As<BasicPlayerPool>(_pool))
        pool->SetBasicPlayerRackView(_racks[Bottom]);
}

} // namespace Quadrel::Core
