#include "Core/Remote/Game/Response/DrawTileResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/Response/RequiredFields.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

namespace {

/// A move that the table takes: the player's own, or one that the server made when his turn ran out.
bool IsMoveCode(int code)
{
    return code == ResultCode::Ok || code == ResultCode::AutoPlay;
}

} // namespace

DrawTileResponseCommand::DrawTileResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void DrawTileResponseCommand::ExecuteCommand(DrawTileResponse& reply)
{
    if (!IsMoveCode(reply.ErrorCode)) {
        _game->IllegalStateError();
        return;
    }
    // -1 is a draw the server could not name, which the table's model reports and skips.
    const int tile = Required(reply.Tile, "token");
    if (tile != -1)
        RequireTileId(tile, "token");
    const int pileCount = Required(reply.PileCount, "pileCount");
    const int from = Required(reply.From, "from");
    // Every draw repeats the pile's count: only a draw from the pile changes it.
    const int countBefore = _game->PileCount;
    _game->AmIDraw = _game->IsMyTurn();
    _game->PileCount = pileCount;
    _game->PickTile(countBefore != pileCount, tile, from, reply.ErrorCode == ResultCode::AutoPlay);
}

} // namespace Quadrel::Core
