/*
 * Applies a discard to the table model. The result code decides first whether the move counts;
 * then the fields are read and the tile is checked, and after that come the pile count, the throw
 * and the sound. The audio controller may be missing, in which case the move is silent.
 */
#include "Core/Remote/Game/Response/ThrowTileResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/Response/RequiredFields.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Audio/IAudioController.h"

namespace Quadrel::Core {

namespace {

/// A move that the table takes: the player's own, or one that the server made when his turn ran out.
bool IsMoveCode(int code)
{
    return code == ResultCode::Ok || code == ResultCode::AutoPlay;
}

} // namespace

ThrowTileResponseCommand::ThrowTileResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _audio(OptionalService<IAudioController>(locator))
{}

void ThrowTileResponseCommand::ExecuteCommand(ThrowTileResponse& reply)
{
    if (!IsMoveCode(reply.ErrorCode)) {
        _game->IllegalStateError();
        return;
    }
    // Everything is read before the first write to the model, so a tile identifier that
    // RequireTileId rejects by throwing leaves the table unchanged.
    const int tile = Required(reply.Tile, "token");
    RequireTileId(tile, "token");
    const int pileCount = Required(reply.PileCount, "pileCount");
    const int nextSeat = Required(reply.NextPos, "nextPos");
    const int timer = Required(reply.Timer, "timer");
    // Set before the throw, so that ThrowTile already runs with the new pile count in the model.
    _game->PileCount = pileCount;
    _game->ThrowTile(tile, nextSeat, reply.IsAutoPlay(), timer);
    if (_audio)
        _audio->PlaySfx(AudioClipType::TileTick, 1.0F, 0.0);
}

} // namespace Quadrel::Core
