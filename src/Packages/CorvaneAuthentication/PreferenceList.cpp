#include "Packages/CorvaneAuthentication/PreferenceList.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication::Impl {

using Core::Variant;

namespace {

template <class Record> std::optional<Record> ParseRecord(const Variant& value)
{
    return Record::Parse(value);
}

} // namespace

template <class Record>
PreferenceList<Record>::PreferenceList(std::shared_ptr<Core::PreferencesBase> preferences, const std::string& appId,
                                       const std::string& preferencesKey, std::string_view what) : _what(what)
{
    Core::MultiPreconditions checks;
    checks.NotNull(preferences, "preferences");
    checks.NotNullOrEmpty(appId, "appId");
    checks.NotNullOrEmpty(preferencesKey, "preferencesKey");
    if (!checks.IsSuccessful())
        return;
    _preferences = std::move(preferences);
    _key = Runtime::Format("{0}_{1}", preferencesKey, appId);
}

template <class Record> std::vector<Record> PreferenceList<Record>::Read() const
{
    if (!_preferences)
        return {};
    const std::string text = _preferences->GetString(_key, "");
    if (text.empty())
        return {};
    try {
        const Variant parsed = Core::Json::Deserialize(text);
        const Core::VariantList* array = parsed.AsList();
        if (!array)
            throw Exception("not an array");
        std::vector<Record> records;
        for (const Variant& element : *array)
            if (auto record = ParseRecord<Record>(element))
                records.push_back(std::move(*record));
        return records;
    } catch (const std::exception&) {
        // The stored text holds secrets: only the key goes to the log.
        Runtime::Console::Warning(
            Runtime::Format("The stored {0} under \"{1}\" could not be read; they are left out", _what, _key));
        return {};
    }
}

template <class Record> void PreferenceList<Record>::Write(const std::vector<Record>& records) const
{
    if (!_preferences)
        return;
    Core::VariantList array;
    for (const Record& record : records)
        array.push_back(record.ToJson());
    _preferences->SetString(_key, Core::Json::Serialize(array));
    _preferences->Save();
}

template <class Record> void PreferenceList<Record>::Clear() const
{
    if (!_preferences)
        return;
    _preferences->DeleteKey(_key);
    _preferences->Save();
}

template class PreferenceList<AccountDetails>;
template class PreferenceList<SsoTokenInfo>;

} // namespace Corvane::Authentication::Impl
