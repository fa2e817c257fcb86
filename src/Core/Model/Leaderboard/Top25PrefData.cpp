/*
 * Keeps one small JSON record per player under a preference key formatted from the user id. Load
 * and Save share the key and the field name, so changing either makes earlier records unreadable.
 */
#include "Core/Model/Leaderboard/Top25PrefData.h"

#include "Core/Preferences/IPrefs.h"
#include "Core/Utils/Constants.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view Field = "PrevWeekLastSeen";

std::string KeyOf(const std::string& userId)
{
    return Runtime::Format(Constants::UserSpecificPrefKey::PreviousWeekLeaderboardShownKey, userId);
}

} // namespace

Top25PrefData Top25PrefData::Load(const IPrefs& prefs, const std::string& userId)
{
    Top25PrefData data;
    const auto stored = prefs.GetString(KeyOf(userId), std::nullopt);
    if (!stored)
        return data;
    try {
        const auto json = Platform::JsonValue::Parse(*stored);
        // A missing or non-numeric field leaves the default 0, as no record does; 0 lies in 1970,
        // so ShouldShowLeaderboard then answers true.
        if (const Platform::JsonValue* seen = json.Find(Field); seen && seen->IsNumber())
            data.PrevWeekLastSeen = seen->AsInt64();
    } catch (const Platform::JsonException&) {
        // An unreadable record counts as none: the winners may be shown again.
    }
    return data;
}

void Top25PrefData::Save(IPrefs& prefs, const std::string& userId) const
{
    // Starts from a fresh value, so anything else in the stored record is dropped.
    Platform::JsonValue json;
    json.Set(Field, Platform::JsonValue(PrevWeekLastSeen));
    prefs.SetString(KeyOf(userId), json.ToString());
}

} // namespace Quadrel::Core
