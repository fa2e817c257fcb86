/*
 * Binds the mail-code reply structs to their JSON keys; the verify-code reply first maps the
 * shared status fields, then adds its own payload.
 */
#include "Core/Service/Mellic/MellicResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void MellicErrorData::MapJson(Platform::JsonFields& json)
{
    json("code", Code);
    json("category", Category);
    json("message", Message);
}

void MellicResponse::MapJson(Platform::JsonFields& json)
{
    json("status_code", StatusCode);
    json("error_data", ErrorData);
}

void MellicTokenData::MapJson(Platform::JsonFields& json)
{
    json("email_token", EmailToken);
}

void MellicVerifyAuthCodeResponse::MapJson(Platform::JsonFields& json)
{
    // The base part must be mapped too, since IsSuccess and ErrorCode read StatusCode and
    // ErrorData from there.
    MellicResponse::MapJson(json);
    json("data", Data);
}

} // namespace Quadrel::Core
