#pragma once

#include "Runtime/Exception.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// The frame codec of the game-server connection.
class IServerParser
{
public:
    virtual ~IServerParser() = default;
    virtual std::string EncodeData(std::string_view text) = 0;
    virtual std::vector<std::string> ParseData(std::string_view bytes) = 0;
    virtual void ClearBuffer() = 0;
};

} // namespace Quadrel::Core
