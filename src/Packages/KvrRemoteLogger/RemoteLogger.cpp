/*
 * Turns a log call into a complete entry and sends it by one of two routes. `Log` asks `Admits`
 * whether the context's minimum level lets the event through, has `CreateEntry` build the entry,
 * then hands it to the log service or posts it through the service client. The config pointer is
 * the one member that changes after construction, and `_configMutex` guards it. The session id is
 * shared by all loggers of the process.
 */
#include "Packages/KvrRemoteLogger/RemoteLogger.h"

#include "Packages/KvrRemoteLogger/CustomModifier.h"

#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include "Runtime/DateTime.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <random>

namespace Kvr::RemoteLogging {

using Corvane::Core::VariantMap;

namespace {

std::string NewSessionId()
{
    // The clock is mixed into the seed because a standard library may implement `random_device` as
    // a fixed sequence, which would give each run the same id.
    std::random_device source;
    std::mt19937_64 generator(
        (static_cast<std::uint64_t>(source()) << 32U) ^ source() ^
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string id(32, '0');
    for (char& c : id)
        c = Digits[static_cast<std::size_t>(digit(generator))];
    id[12] = '4'; // a random (version 4) identifier
    // Keeps the two low bits of the digit and adds 8, so this position is one of 8, 9, a or b. For
    // example 'e' is 14, 14 & 3 is 2, and 8 + 2 gives 'a'.
    id[16] = Digits[8 + (Digits.find(id[16]) & 3U)];
    return id;
}

// Accepts both kinds of separator, since the compiler decides how the path is spelled. A path
// without one is returned whole.
std::string FileName(std::string_view path)
{
    const auto separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

/// "void Kvr::Network::KvrTransportTcp::Connect(int)" gives "Connect".
std::string MemberName(std::string_view function)
{
    // The parameter list is the last balanced pair of parentheses; earlier ones belong to scopes such as
    // "(anonymous namespace)".
    if (const auto close = function.rfind(')'); close != std::string_view::npos) {
        int depth = 0;
        // Walks back from the last ')' until its matching '(' brings the depth to 0, then cuts
        // there, which also drops trailing qualifiers such as `const`. In "void A::B(int
        // (*)(int))" the depth runs 1, 2, 1, 2, 1, 0 and leaves "void A::B". The test `index-- >
        // 0` lets the unsigned index reach 0 without wrapping.
        for (std::size_t index = close + 1; index-- > 0;) {
            depth += function[index] == ')' ? 1 : function[index] == '(' ? -1 : 0;
            if (depth == 0) {
                function = function.substr(0, index);
                break;
            }
        }
    }
    const auto scope = function.rfind("::");
    if (scope != std::string_view::npos)
        function.remove_prefix(scope + 2);
    // Matters for functions outside any scope, where the return type is still in front: "char*
    // Name" becomes "Name".
    const auto space = function.find_last_of(" *&");
    if (space != std::string_view::npos)
        function.remove_prefix(space + 1);
    return std::string(function);
}

// The limit counts bytes, not characters. If byte 1000 continues a sequence, the cut moves back to
// that sequence's first byte and drops it too: a three-byte character starting at 999 leaves 999
// bytes.
std::string CutTrace(std::string trace)
{
    if (trace.size() <= RemoteLogger::StackTraceMaxLength)
        return trace;
    std::size_t end = RemoteLogger::StackTraceMaxLength;
    while (end > 0 && (static_cast<unsigned char>(trace[end]) & 0xC0U) == 0x80U) // never inside a UTF-8 sequence
        --end;
    trace.resize(end);
    return trace;
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

// The id is made on the first call. Initialisation of a local static is thread-safe, so concurrent
// first callers get the same id.
const std::string& RemoteLogger::Session()
{
    static const std::string session = NewSessionId();
    return session;
}

RemoteLogger::RemoteLogger(std::shared_ptr<Corvane::Services::LogServiceBase> logService,
                           std::shared_ptr<Corvane::Services::ServiceClientBase> serviceClient,
                           std::shared_ptr<Corvane::Services::ServicesSettings> settings,
                           const std::shared_ptr<Corvane::Services::LogServiceAppender>& logServiceAppender,
                           std::shared_ptr<Corvane::Core::DeviceInfoBase> deviceInfo, std::string version,
                           std::string buildNumber) :
    _logService(std::move(logService)), _serviceClient(std::move(serviceClient)), _settings(std::move(settings)),
    _deviceInfo(std::move(deviceInfo)), _version(std::move(version)), _buildNumber(std::move(buildNumber))
{
    // The appender is used only here and is not kept.
    if (logServiceAppender)
        logServiceAppender->AddEntryModifier(New<CustomModifier>());
}

std::shared_ptr<RemoteLoggerConfig> RemoteLogger::LoggerConfig() const
{
    // Returns a copy of the pointer made under the lock, so a caller's config stays alive even if
    // another thread replaces it.
    const std::lock_guard lock(_configMutex);
    return _loggerConfig;
}

void RemoteLogger::SetLoggerConfig(std::shared_ptr<RemoteLoggerConfig> config)
{
    const std::lock_guard lock(_configMutex);
    _loggerConfig = std::move(config);
}

void RemoteLogger::Log(RemoteLogLevel level, RemoteLogEvent event)
{
    // Filtering comes first, so a rejected event costs no entry, device queries or exception
    // inspection.
    if (!Admits(level, event.Context))
        return;
    // This moves the parameters out of `event`; the code below may still read its other members,
    // as the next condition does.
    VariantMap entry = CreateEntry(level, event);
    const std::string levelName = Runtime::EnumName(level);
    if (event.WaitForServiceClientAuth || (_serviceClient && _serviceClient->HasUserAuth())) {
        if (_logService)
            Corvane::Services::ServiceUtils::IgnoreErrors(_logService->Log(levelName, std::move(entry)));
        // Returns even without a log service: an event meant for this route is then dropped and
        // does not fall through to the direct request.
        return;
    }
    if (!_serviceClient)
        return;
    // Without settings or an app id, the id part of the request path is empty.
    const std::string appId = _settings ? _settings->CorvaneAppId().value_or("") : "";
    Corvane::Services::ServiceUtils::IgnoreErrors(
        _serviceClient->RequestJson(Runtime::Format("log/v1/app/{0}/level/{1}", appId, levelName),
                                    Corvane::Core::WebMethod::Post, {.Params = std::move(entry)}));
}

bool RemoteLogger::Admits(RemoteLogLevel level, const std::string& context) const
{
    const auto config = LoggerConfig();
    // An event without a context cannot be looked up, so it passes unfiltered, as does every event
    // while no config is set.
    if (!config || context.empty())
        return true;
    const auto levels = config->Config();
    if (!levels)
        return true;
    const auto found = levels->find(context);
    // A context missing from the map is admitted. A minimum of Warn (3) admits Error (4) and
    // rejects Info (2), while None (5) is above every level that is logged.
    return found == levels->end() || found->second <= level;
}

VariantMap RemoteLogger::CreateEntry(RemoteLogLevel level, RemoteLogEvent& event) const
{
    // The caller's parameters are the base of the entry. A blank message, context, version or
    // build number sets nothing, so a parameter of the same name then stays as the caller gave it.
    VariantMap entry = event.Parameters ? std::move(*event.Parameters) : VariantMap{};
    if (!Runtime::IsBlank(event.Message))
        entry.Set("message", event.Message);
    if (!Runtime::IsBlank(event.Context))
        entry.Set("logContext", event.Context);
    entry.Set("session", Session());
    // Gives text such as "KvrTransportTcp.cpp::Connect::42".
    entry.Set("logger", FileName(event.Caller.file_name()) + "::" + MemberName(event.Caller.function_name()) +
                            "::" + std::to_string(event.Caller.line()));
    if (!Runtime::IsBlank(_version))
        entry.Set("appVersion", _version);
    if (!Runtime::IsBlank(_buildNumber))
        entry.Set("bundleVersion", _buildNumber);
    AddDeviceFacts(entry);
    if (event.Exception) {
        std::string types;
        Runtime::ExceptionFacts innermost;
        // Follows the chain from the outer exception inwards, joining the type names with "-". The
        // message and trace sent are those of the innermost exception, the root cause.
        for (std::exception_ptr current = event.Exception; current;) {
            Runtime::ExceptionFacts facts = Runtime::Inspect(current);
            types += (types.empty() ? "" : "-") + facts.TypeName;
            // Must come before the move below, which empties `facts`.
            current = facts.Inner;
            innermost = std::move(facts);
        }
        entry.Set("exceptionType", types);
        entry.Set("exceptionMessage", innermost.Message);
        // An exception without a trace is sent with the text "null", so the key is present
        // whenever there is an exception.
        entry.Set("stackTrace", innermost.Trace.empty() ? std::string("null") : CutTrace(innermost.Trace));
    }
    entry.Set("logLevel", Lower(Runtime::EnumName(level)));
    entry.Set("occurredAtTime", DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:sszzz"));
    return entry;
}

void RemoteLogger::AddDeviceFacts(VariantMap& entry) const
{
    // Without device info the entry goes out with no device keys at all.
    if (!_deviceInfo)
        return;
    const auto& device = *_deviceInfo;
    const auto osVersion = device.OperatingSystemVersion();
    entry.Set("DeviceOS", device.OperatingSystem());
    entry.Set("DeviceOSVersion", osVersion ? osVersion->ToString() : std::string("-"));
    entry.Set("DeviceId", device.DeviceUniqueIdentifier());
    entry.Set("DeviceCarrier", device.CarrierName());
    entry.Set("DeviceLocale", device.LocaleCode());
    entry.Set("DeviceTimeZone", device.TimeZone());
    entry.Set("DeviceFormFactor", Runtime::EnumName(device.FormFactor()));
    entry.Set("DeviceManufacturer", device.Manufacturer());
    entry.Set("DeviceModel", device.DeviceModel());
    entry.Set("DeviceClientId", device.ClientId().ToString());
    entry.Set("DevicePlatform", Runtime::EnumName(device.Platform()));
}

} // namespace Kvr::RemoteLogging
