#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Runtime/Object.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace Corvane::Core::VLogger {

/// A named logger of the kit. Entries are not emitted in this system: every level operation asks `IsEnabled` and
/// returns, whatever its arguments (a message, its substitutions, a leading exception).
class LoggerBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    virtual bool IsEnabled(LogLevel level) const = 0;

    template <class... Args> void Trace(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Trace)); }
    template <class... Args> void Debug(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Debug)); }
    template <class... Args> void Info(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Info)); }
    template <class... Args> void Warn(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Warn)); }
    template <class... Args> void Error(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Error)); }
    template <class... Args> void Log(LogLevel, Args&&...) const {}

protected:
    virtual void OnDispose([[maybe_unused]] bool disposing) {}
};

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
