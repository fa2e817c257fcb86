/*
 * Reads the nested error object; a derived reply must call MapError from its own MapJson, because
 * success is judged by whether Error is filled.
 */
#include "Core/Remote/Web/ResponseErrorHolder.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void ResponseError::MapJson(Platform::JsonFields& json)
{
    json("error_code", ErrorCode);
    json("message", Message);
    json("trace_id", TraceId);
}

void ResponseErrorHolder::MapError(Platform::JsonFields& json)
{
    json("error", Error);
}

} // namespace Quadrel::Core
