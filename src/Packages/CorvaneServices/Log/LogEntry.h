#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <string>
#include <string_view>

namespace Corvane::Services {

/// One log entry: its fields and the level it is sent under.
class LogEntry
{
public:
    LogEntry() = default;
    /// An empty level keeps neither value.
    LogEntry(std::string level, Core::VariantMap entry);
    /// Rebuilds an entry from its stored text: a text that is not a JSON object becomes an "error" entry that
    /// describes it.
    static LogEntry FromStored(std::string_view source, std::string_view level);

    const std::string& Level() const { return _level; }
    const Core::VariantMap& Entry() const { return _entry; }
    /// The entry's JSON, a comma and the level: the entry's stored line.
    std::string SerializeData() const;

    bool operator==(const LogEntry& other) const { return SerializeData() == other.SerializeData(); }

private:
    std::string _level;
    Core::VariantMap _entry;
};

} // namespace Corvane::Services
