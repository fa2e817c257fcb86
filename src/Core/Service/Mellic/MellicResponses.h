/*
 * Holds the data of the mail-code replies and the small queries that interpret it. Success is
 * decided by the top-level status alone, while the nested error data serves to name a refusal. The
 * verify-code reply extends the send-code one, so both are tested in the same way before a token
 * is read.
 */
#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

enum class MellicErrorCodes { AuthCodeNotFound = 400, InvalidCode = 401, Unknown = 999 };
QUADREL_ENUM(MellicErrorCodes, AuthCodeNotFound, InvalidCode, Unknown)

struct MellicErrorData
{
    std::int32_t Code = 0;
    std::string Category;
    std::string Message;

    void MapJson(Platform::JsonFields& json);
};

/// The reply of a send-code call.
struct MellicResponse
{
    std::int32_t StatusCode = 0;
    std::optional<MellicErrorData> ErrorData;

    bool IsSuccess() const { return StatusCode == 0; }
    std::int32_t ErrorCode() const { return ErrorData ? ErrorData->Code : 0; }
    // The cast is defined for values without an enumerator too: code 402 stays 402, and a reply
    // without error data gives 0. Code that switches on the result therefore needs a default
    // branch.
    MellicErrorCodes GetErrorMessage() const { return static_cast<MellicErrorCodes>(ErrorCode()); }
    void MapJson(Platform::JsonFields& json);
};

struct MellicTokenData
{
    std::string EmailToken;

    void MapJson(Platform::JsonFields& json);
};

/// The reply of a verify-code call; its token is a credential.
struct MellicVerifyAuthCodeResponse : MellicResponse
{
    std::optional<MellicTokenData> Data;

    std::optional<std::string> Token() const { return Data ? std::optional(Data->EmailToken) : std::nullopt; }
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
