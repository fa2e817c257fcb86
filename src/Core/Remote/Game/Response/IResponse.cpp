/*
 * Maps the message id and result code; IsSuccess is not mapped from the wire.
 */
#include "Core/Remote/Game/Response/IResponse.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void IResponse::MapJson(Platform::JsonFields& json)
{
    json("command", Command);
    json("resultCode", ErrorCode);
}

} // namespace Quadrel::Core
