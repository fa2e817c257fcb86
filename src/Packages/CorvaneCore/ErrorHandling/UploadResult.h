#pragma once

#include <optional>
#include <string>

namespace Corvane::Core {

/// Whether an upload went through, with the server's message.
struct UploadResult
{
    bool IsOk = false;
    std::optional<std::string> Message;
};

} // namespace Corvane::Core
