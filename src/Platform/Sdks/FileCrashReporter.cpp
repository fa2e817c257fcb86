/*
 * Turns exceptions, whether passed to `Notify` or seen on the console, into JSON files together
 * with the user and recent breadcrumbs. Both ways meet in `Report`, which drops everything before
 * `Start` and repeats within a time window. One mutex guards the shared state.
 */
#include "Platform/Sdks/FileCrashReporter.h"

#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"
#include "Runtime/Format.h"

namespace Platform {

namespace {

JsonValue ToJson(const Breadcrumb& breadcrumb)
{
    JsonValue json;
    json.Set("name", breadcrumb.Name);
    json.Set("type", breadcrumb.Type == BreadcrumbType::Error   ? "error"
                     : breadcrumb.Type == BreadcrumbType::State ? "state"
                                                                : "log");
    // Metadata lies beside the name and type in the same object, not nested.
    for (const auto& [key, value] : breadcrumb.Metadata) {
        json.Set(key, value);
    }
    return json;
}

} // namespace

void FileCrashReporter::Start(CrashReporterConfiguration configuration)
{
    const std::scoped_lock lock(_mutex);
    // The exchange yields the former configuration, so only the first `Start` subscribes; a later
    // one just replaces the settings.
    if (!std::exchange(_configuration, std::move(configuration))) {
        _console.Add(Console::OnMessage(), this, [this](const ConsoleMessage& message) {
            if (message.Type == LogType::Exception) {
                Report(message.Text, false);
            }
        });
    }
}

void FileCrashReporter::SetUser(std::string id)
{
    const std::scoped_lock lock(_mutex);
    _user = std::move(id);
}

void FileCrashReporter::LeaveBreadcrumb(Breadcrumb breadcrumb)
{
    const std::scoped_lock lock(_mutex);
    _breadcrumbs.push_back(std::move(breadcrumb));
    // Before `Start` the limit is 0, so each breadcrumb is dropped as soon as it is added.
    if (std::ssize(_breadcrumbs) > (_configuration ? _configuration->MaximumBreadcrumbs : 0)) {
        _breadcrumbs.pop_front();
    }
}

void FileCrashReporter::Notify(std::exception_ptr exception)
{
    Report(ToText(exception), true);
}

void FileCrashReporter::Report(const std::string& error, bool handled)
{
    const std::scoped_lock lock(_mutex);
    const auto now = DateTime::UtcNow();
    // The order matters: `IsRepeat` reads the configuration, which must exist by then.
    if (!_configuration || IsRepeat(error, now)) {
        return;
    }
    try {
        // The running number keeps reports of the same second apart, and the timestamp first makes
        // names sort by time.
        const auto name = Format("{0}-{1:0000}.json", now.ToString("yyyyMMdd-HHmmss"), ++_reportCount);
        WriteFileAtomically(_folder / name, Compose(error, handled));
        const auto reports = ListFiles(_folder, ".json");
        // Relies on the list being oldest first. With 52 files, indices 0 and 1 are removed;
        // adding rather than subtracting keeps the unsigned comparison right below 50 files.
        for (std::size_t oldest = 0; oldest + MaxReports < reports.size(); ++oldest) {
            std::filesystem::remove(reports[oldest]);
        }
    } catch (const std::exception&) {
        // Telling the console would only lead back here.
    }
}

bool FileCrashReporter::IsRepeat(const std::string& error, DateTime now)
{
    // Forgetting expired errors first also bounds the map. With a period of 60 s, an error at 0 s
    // is reported, at 30 s is a repeat, and at 60 s is reported again: a repeat doesn't extend the
    // window, since `emplace` leaves the stored time alone.
    std::erase_if(_recent, [&](const auto& seen) { return now - seen.second >= _configuration->UniqueLogsTimePeriod; });
    return !_recent.emplace(error, now).second;
}

// Called with the mutex held and a configuration present, both ensured by `Report`.
std::string FileCrashReporter::Compose(const std::string& error, bool handled) const
{
    JsonValue::Array breadcrumbs;
    for (const Breadcrumb& breadcrumb : _breadcrumbs) {
        breadcrumbs.push_back(ToJson(breadcrumb));
    }
    return JsonValue(JsonValue::Members{{"error", error},
                                        {"handled", handled},
                                        {"user", _user},
                                        {"version", _configuration->AppVersion},
                                        {"build", _configuration->BundleVersion},
                                        {"stage", _configuration->ReleaseStage},
                                        {"breadcrumbs", std::move(breadcrumbs)}})
        .ToString();
}

} // namespace Platform
