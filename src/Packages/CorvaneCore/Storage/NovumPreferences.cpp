/*
 * Passes preferences on to a player preferences store after checking the key. Longs and doubles
 * travel as text through GetString and SetString, while ints, floats and strings use the store's
 * own entries. Setters and deletions raise the changed flag, and Save lowers it.
 */
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"

#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"

namespace Corvane::Core {

// A null `store` selects the host's service.
NovumPreferences::NovumPreferences(Platform::PlayerPreferences* store) :
    _store(store ? store : &Platform::Get<Platform::PlayerPreferences>())
{}

bool NovumPreferences::IsValidKey(std::string_view key)
{
    return static_cast<bool>(Preconditions::NotNullOrEmpty(key));
}

int NovumPreferences::GetInt(std::string_view key, int defaultVal)
{
    return IsValidKey(key) ? _store->GetInt(key, defaultVal) : defaultVal;
}

float NovumPreferences::GetFloat(std::string_view key, float defaultVal)
{
    return IsValidKey(key) ? _store->GetFloat(key, defaultVal) : defaultVal;
}

std::string NovumPreferences::GetString(std::string_view key, std::string_view defaultVal)
{
    return IsValidKey(key) ? _store->GetString(key, std::string(defaultVal)) : std::string(defaultVal);
}

std::int64_t NovumPreferences::GetLong(std::string_view key, std::int64_t defaultVal)
{
    if (!IsValidKey(key))
        return defaultVal;
    std::int64_t value = 0;
    // The default goes in as text, so a missing key parses back to the default; a stored text that
    // is no number falls back to it as well.
    return StringUtil::TryParseInvariant(_store->GetString(key, ToText(defaultVal)), value) ? value : defaultVal;
}

double NovumPreferences::GetDouble(std::string_view key, double defaultVal)
{
    if (!IsValidKey(key))
        return defaultVal;
    double value = 0;
    // "R" is the round-trip format, and SetDouble writes with it too; both sides must keep the
    // same form.
    return StringUtil::TryParseInvariant(_store->GetString(key, ToText(defaultVal, "R")), value) ? value : defaultVal;
}

void NovumPreferences::SetInt(std::string_view key, int val)
{
    if (!IsValidKey(key))
        return;
    _store->SetInt(std::string(key), val);
    // Raised after the store call, so a call that throws does not mark a change.
    _isChanged = true;
}

void NovumPreferences::SetFloat(std::string_view key, float val)
{
    if (!IsValidKey(key))
        return;
    _store->SetFloat(std::string(key), val);
    _isChanged = true;
}

void NovumPreferences::SetDouble(std::string_view key, double val)
{
    // SetString checks the key and raises the flag, so neither is done here.
    SetString(key, ToText(val, "R"));
}

void NovumPreferences::SetString(std::string_view key, std::string_view val)
{
    if (!IsValidKey(key))
        return;
    _store->SetString(std::string(key), std::string(val));
    _isChanged = true;
}

void NovumPreferences::SetLong(std::string_view key, std::int64_t val)
{
    SetString(key, ToText(val));
}

bool NovumPreferences::HasKey(std::string_view key)
{
    return IsValidKey(key) && _store->HasKey(key);
}

void NovumPreferences::DeleteKey(std::string_view key)
{
    if (!IsValidKey(key))
        return;
    _store->DeleteKey(std::string(key));
    _isChanged = true;
}

void NovumPreferences::DeleteAll()
{
    _store->DeleteAll();
    _isChanged = true;
}

void NovumPreferences::Save()
{
    _store->Save();
    // Cleared only after the store has saved; if that throws, the changes still count as unsaved.
    _isChanged = false;
}

} // namespace Corvane::Core
