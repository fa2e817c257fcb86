#include "Packages/CorvaneServices/Log/LogEntry.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services {

LogEntry::LogEntry(std::string level, Core::VariantMap entry)
{
    if (!Core::Preconditions::False(level.empty(), "string.IsNullOrEmpty(level)"))
        return;
    _level = std::move(level);
    _entry = std::move(entry);
}

LogEntry LogEntry::FromStored(std::string_view source, std::string_view level)
{
    Core::MultiPreconditions checks;
    checks.False(source.empty(), "string.IsNullOrEmpty(source)");
    checks.False(level.empty(), "string.IsNullOrEmpty(level)");
    if (!checks.IsSuccessful())
        return LogEntry();
    Core::Variant parsed = Core::Json::Deserialize(source);
    if (Core::VariantMap* object = parsed.AsDictionary())
        return LogEntry(std::string(level), std::move(*object));
    return LogEntry("error", Core::VariantMap{{"DeserializationError",
                                               "source = " + std::string(source) + "; level = " + std::string(level)}});
}

std::string LogEntry::SerializeData() const
{
    return Core::Json::Serialize(Core::Variant(_entry)) + "," + _level;
}

} // namespace Corvane::Services
