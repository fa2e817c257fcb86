/*
 * Supplies the fallback routes for classes without their own double or bool storage.
 */
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

namespace Corvane::Core {

double PreferencesBase::GetDouble(std::string_view key, double defaultVal)
{
    // The default is narrowed too: 16777217.0 comes back as 16777216 when the key is missing.
    return GetFloat(key, static_cast<float>(defaultVal));
}

void PreferencesBase::SetDouble(std::string_view key, double val)
{
    SetFloat(key, static_cast<float>(val));
}

bool PreferencesBase::GetBool(std::string_view key, bool defaultVal)
{
    return GetInt(key, defaultVal ? 1 : 0) != 0;
}

void PreferencesBase::SetBool(std::string_view key, bool val)
{
    SetInt(key, val ? 1 : 0);
}

} // namespace Corvane::Core
