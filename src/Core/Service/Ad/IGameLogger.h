#pragma once

#include <string>

namespace Quadrel::Core {

/// Where the ad code's companions write: the game's log.
class IGameLogger
{
public:
    virtual ~IGameLogger() = default;
    virtual void Info(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
    virtual void Error(const std::string& message) = 0;
};

} // namespace Quadrel::Core
