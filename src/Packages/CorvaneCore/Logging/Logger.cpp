/*
 * Answers whether a level has any output by reading that level's atomic mask.
 */
#include "Packages/CorvaneCore/Logging/Logger.h"

namespace Corvane::Core::VLogger {

bool Logger::IsEnabled(LogLevel level) const
{
    // A negative level becomes a huge unsigned index, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(ToUnderlying(level));
    if (index >= _appenders.size())
        return false;
    std::uint32_t mask = UndefinedAppenders;
    while ((mask = _appenders[index].load(std::memory_order_acquire)) == UndefinedAppenders) {
    }
    return mask != 0;
}

} // namespace Corvane::Core::VLogger
