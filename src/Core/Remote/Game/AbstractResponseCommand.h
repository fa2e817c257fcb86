#pragma once

#include "Core/Logging/Logger.h"
#include "Core/Remote/Game/IResponseCommand.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Platform/Json/Json.h"

#include <concepts>

namespace Quadrel::Core {

/// The base of every reply handler: reads the text into a `T` and hands it to `ExecuteCommand(T&)`. A text that
/// cannot be read is logged and applies nothing, so a broken message never counts as a success; a handler whose
/// callers wait for an answer gives them one through `ReplyForUnreadableMessage`.
template <std::derived_from<IResponse> T> class AbstractResponseCommand : public IResponseCommand
{
public:
    std::shared_ptr<IResponse> ExecuteCommand(std::string_view text) final
    {
        std::shared_ptr<T> reply = ParseResponseData(text);
        if (!reply)
            reply = ReplyForUnreadableMessage();
        if (!reply)
            return nullptr;
        reply->IsSuccess = true;
        ExecuteCommand(*reply);
        return reply;
    }

protected:
    /// The handler's own work.
    virtual void ExecuteCommand(T& reply) = 0;

    /// The reply, or null (with the log line) when the text does not read as one.
    virtual std::shared_ptr<T> ParseResponseData(std::string_view text)
    {
        try {
            return std::make_shared<T>(Platform::FromJson<T>(text));
        } catch (const std::exception& e) {
            Logger::Error("Message Parse Exception: \n{0} \n {1}", e.what(), text);
            return nullptr;
        }
    }

    /// What to apply in place of an unreadable text; nothing by default.
    virtual std::shared_ptr<T> ReplyForUnreadableMessage() { return nullptr; }

    /// A reply with the result code `ResultCode::Unreadable`, for handlers whose refusal path must run.
    static std::shared_ptr<T> Refusal()
    {
        auto reply = std::make_shared<T>();
        reply->ErrorCode = ResultCode::Unreadable;
        return reply;
    }

    static bool IsValid(const T* reply) { return reply != nullptr; }
};

} // namespace Quadrel::Core
