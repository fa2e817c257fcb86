#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneCore/Logging/LoggerBase.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace Corvane::Core::VLogger {

/// The logger that the factory makes. Its per-level sets of outputs are never computed here, so it is enabled for
/// no level.
class Logger final : public LoggerBase
{
public:
    /// A mask that is still being computed; readers read again until it holds another value.
    static constexpr std::uint32_t UndefinedAppenders = 0xFFFFFFFF;

    explicit Logger(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// True when the level feeds at least one output; false for a level outside the five.
    bool IsEnabled(LogLevel level) const override;

private:
    std::string _name;
    std::array<std::atomic<std::uint32_t>, 5> _appenders{};
};

} // namespace Corvane::Core::VLogger
