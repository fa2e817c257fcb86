/*
 * Configures the shared `KvrLogger` and passes the game's lines to it. `Init` sets the culture,
 * opens the log and then clears away plain-text files, an order that lets the deletion report
 * reach the log. `Write` takes the current logger for each line, drops the line when there is
 * none, and fills in arguments with the culture held in one atomic, so a culture change affects
 * later lines from any thread.
 */
#include "Core/Logging/Logger.h"

#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Strings.h"

#include <atomic>

namespace Quadrel::Core {

namespace fs = std::filesystem;
using Kvr::Logging::KvrLogger;
using Kvr::Logging::LoggerConfig;
using Kvr::Logging::LogLevel;

namespace {

constexpr Runtime::TimeSpan AutoSaveInterval = Runtime::TimeSpan::FromSeconds(5);
constexpr Runtime::TimeSpan Retention = Runtime::TimeSpan::FromDays(7);
constexpr std::int32_t MaxArchiveFiles = 10;

// A static inside the function is initialised on first use, so a line logged during static
// initialisation still finds a valid culture.
std::atomic<Runtime::Culture>& LogCulture()
{
    static std::atomic<Runtime::Culture> culture = Runtime::Culture::Invariant;
    return culture;
}

std::string HexSetting(const Platform::Settings& settings, std::string_view key)
{
    auto bytes = Platform::FromHex(settings.GetString(key));
    if (!bytes)
        throw Platform::SettingsException("The setting " + std::string(key) + " is not hexadecimal");
    return *bytes;
}

Runtime::Culture CultureOfLocale(std::string_view locale)
{
    if (locale.starts_with("tr"))
        return Runtime::Culture::Turkish;
    if (locale.starts_with("en"))
        return Runtime::Culture::English;
    return Runtime::Culture::Invariant;
}

} // namespace

void Logger::Init(const fs::path& persistentDataPath)
{
    // Without a device profile the culture stays as it was.
    if (const auto device = Platform::Find<Platform::DeviceProfile>())
        SetCulture(CultureOfLocale(device->GetString("LocaleCode", "")));
    Init(persistentDataPath, Platform::Get<Platform::Settings>());
}

void Logger::Init(const fs::path& persistentDataPath, const Platform::Settings& settings)
{
    KvrLogger::Initialize(GetLoggerConfig(persistentDataPath, settings));
    DeletePlainTextLogs(persistentDataPath);
}

void Logger::Terminate()
{
    KvrLogger::Terminate();
}

void Logger::SetCulture(Runtime::Culture culture)
{
    LogCulture() = culture;
}

void Logger::Write(LogLevel level, std::string_view message, std::initializer_list<Runtime::FormatArg> args)
{
    const auto logger = KvrLogger::Current();
    if (!logger)
        return;
    // The game's files never keep debug lines: do not spend a format on one.
    const auto& config = logger->Config();
    // With console logs enabled, debug lines still go through to the logger.
    if (level == LogLevel::Debug && config.IsProductionMode() && config.SkipDebugLogsInProduction &&
        !config.EnableConsoleLogs)
        return;
    // Text without arguments skips formatting, so braces in it are kept literally.
    if (args.size() == 0) {
        logger->Log(message, level);
        return;
    }
    // A format that does not match its arguments is logged as it stands, with the arguments after it.
    logger->Log(Runtime::FormatLeniently(LogCulture(), message, Runtime::FormatArgs(args.begin(), args.size())), level);
}

std::optional<std::string> Logger::ReadLogs()
{
    return KvrLogger::ReadLogs();
}

Runtime::Subscription Logger::Subscribe(std::function<void(LogLevel, const std::string&)> callback)
{
    return KvrLogger::Subscribe(std::move(callback));
}

std::shared_ptr<Kvr::Logging::VLoggerAppender> Logger::GetVLoggerAppender()
{
    return KvrLogger::GetVLoggerAppender(LogLevel::Warn);
}

LoggerConfig Logger::GetLoggerConfig(const fs::path& persistentDataPath, const Platform::Settings& settings)
{
    return LoggerConfig::Builder()
        .Prefix(std::string(EncryptedLogsPrefix))
        .RotationDays(Retention.Days())
        .AutoSaveInterval(AutoSaveInterval)
        .SetPath(persistentDataPath.string())
        .EnableNativeLogs()
        .MaxArchiveFiles(MaxArchiveFiles)
        .SetProductionMode(true)
        .SkipDebugLogsInProduction()
        .SetEncryptionPassword(HexSetting(settings, EncryptionKeySetting))
        .SetInitializationVector(HexSetting(settings, InitializationVectorSetting))
        .Build();
}

void Logger::DeletePlainTextLogs(const fs::path& path)
{
    // The names are gathered first because deleting entries during a directory iteration leaves it
    // unspecified whether the iterator notices the change.
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(path, error)) {
        // The comparison is case-sensitive, so the encrypted files, which begin with a capital
        // letter, do not match.
        if (entry.path().filename().string().starts_with(PlainTextLogsPrefix))
            files.push_back(entry.path());
    }
    if (files.empty())
        return;
    int deleted = 0;
    for (const auto& file : files) {
        // `remove` returns false for a file that is already gone or cannot be deleted, so the
        // count covers real deletions only.
        if (fs::remove(file, error))
            ++deleted;
    }
    Info("[Logger]::DeletePlainTextLogs Deleted {0} logs", deleted);
}

} // namespace Quadrel::Core
