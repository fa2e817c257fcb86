#pragma once

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// What every game-server reply carries: its message id, its result code (0 for success) and the client's own
/// success flag. A record maps these with `MapJson` and then its own fields; a record whose result code has another
/// wire name maps that instead.
struct IResponse
{
    virtual ~IResponse() = default;

    int Command = 0;
    int ErrorCode = 0;
    bool IsSuccess = false;

    /// "command" and "resultCode".
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
