/*
 * Forwards ad messages to the common logger, passing each as an argument of "{0}" so that braces
 * inside it are not taken as placeholders.
 */
#include "Core/Service/Ad/QuadrelGameLogger.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Ad/IGameLogger.h"

namespace Quadrel::Core {

void QuadrelGameLogger::Info(const std::string& message)
{
    Logger::Info("{0}", message);
}

void QuadrelGameLogger::Warning(const std::string& message)
{
    Logger::Warn("{0}", message);
}

void QuadrelGameLogger::Error(const std::string& message)
{
    Logger::Error("{0}", message);
}

} // namespace Quadrel::Core
