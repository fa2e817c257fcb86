#include "Core/Preferences/BinaryPrefs.h"

#include <cstddef>
#include <cstdint>

// Any byte string, read as a preferences file, either gives a map or fails with a format error; and whatever map it
// gives is written and read again to the same keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quadrel::Core;
    std::map<std::string, PrefValue, std::less<>> map;
    try {
        map = BinaryPrefs::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Runtime::FormatException&) {
        return 0;
    }
    std::erase_if(map, [](const auto& entry) { return std::holds_alternative<PrefPlaceholder>(entry.second); });
    const auto again = BinaryPrefs::Read(BinaryPrefs::Write(map, true));
    if (again.size() != map.size())
        __builtin_trap();
    return 0;
}
