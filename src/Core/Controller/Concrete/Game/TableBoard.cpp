#include "Core/Controller/Concrete/Game/TableBoard.h"

#include "Core/Controller/Concrete/Game/PlayerRackController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/RemoteRack.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

TableBoard::TableBoard(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    _model(serviceLocator->Get<ActiveGameModel>())
{
    const bool watching = _model->AmISpectator();
    _seat = watching ? 0 : _model->MyPosition;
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
    for (std::size_t corner = 0; corner < _stacks.size(); ++corner)
        _racks[Bottom]->StackViews[corner] = _stacks[corner]->GetStackView();

    for (const auto& rack : _racks)
        _pool->AddRack(rack);
    _pool->SetStackPile(_stacks[BottomRight]);
    if (const auto pool = As<BasicPlayerPool>(_pool))
        pool->SetBasicPlayerRackView(_racks[Bottom]);
}

} // namespace Quadrel::Core
