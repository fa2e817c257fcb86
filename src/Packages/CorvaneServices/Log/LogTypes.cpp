#include "Packages/CorvaneServices/Log/LogTypes.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include <cctype>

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

std::string EncoderHttpUtility::Encode(std::string_view text) const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string encoded;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (std::isalnum(c) && c < 0x80)
            encoded += raw;
        else if (std::string_view("-_.!*()").find(raw) != std::string_view::npos)
            encoded += raw;
        else if (c == ' ')
            encoded += '+';
        else {
            encoded += '%';
            encoded += Digits[c >> 4];
            encoded += Digits[c & 0xF];
        }
    }
    return encoded;
}

} // namespace Corvane::Services
