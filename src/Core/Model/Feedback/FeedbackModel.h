#pragma once

#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The feedback the user is about to send: where it was written, the reply address, the message and a screenshot.
class FeedbackModel final : public Object
{
public:
    /// A reply address and a message a person typed; automatic reports skip the checks.
    static constexpr std::size_t MinimumMessageLength = 4;

    std::string Origin;
    std::string Email;
    std::string Message;
    /// JPEG bytes, when the user attached a screenshot.
    std::optional<std::string> ScreenShotBytes;

    void SetScreenShot(std::string bytes) { ScreenShotBytes = std::move(bytes); }
    /// Stores both when `isAuto`, or when the address looks like one and the message is longer than 3 characters;
    /// whether it stored them.
    bool SetEmailAndMessage(std::string email, std::string message, bool isAuto);
    static bool IsAddress(const std::string& email);
    static bool IsLongEnough(std::string_view message);
    void Clear();
};

} // namespace Quadrel::Core
