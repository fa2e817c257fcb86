/*
 * Loads the texts of "tr" and "en" into one table each and looks terms up in the table of the
 * current language. Translate builds on TryTranslate and adds the fallback and the warning. The
 * current language is kept a key of the tables, because Terms throws for any other.
 */
#include "Platform/Localization/Localization.h"

#include "Platform/Host/Settings.h"
#include "Runtime/Console.h"

namespace Platform {

Localization::Localization(const std::filesystem::path& textsFolder) : _tables{{"tr", {}}, {"en", {}}}
{
    for (auto& [language, table] : _tables) {
        Settings texts;
        texts.MergeFolder(textsFolder / language);
        for (const auto& entry : texts.Values()) {
            table.emplace(entry.first, texts.GetString(entry.first));
        }
    }
}

std::string Localization::Translate(std::string_view term)
{
    if (auto text = TryTranslate(term)) {
        return std::move(*text);
    }
    // The set is shared by both languages and not emptied on a change, so a term reported under
    // "tr" is not reported again under "en". An empty term comes back empty without a warning.
    if (!term.empty() && _missing.emplace(term).second) {
        Console::Warning(Format("The term \"{0}\" has no text in \"{1}\".", term, _language));
    }
    return std::string(term);
}

std::optional<std::string> Localization::TryTranslate(std::string_view term) const
{
    const Table& table = Terms(_language);
    const auto found = table.find(term);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

void Localization::SetCurrentLanguageCode(std::string_view code)
{
    if (code != _language && _tables.contains(code)) {
        _language = code;
        // Raised after the assignment, so that handlers already translate into the new language.
        OnLanguageChanged.Raise();
    }
}

Culture Localization::CurrentCulture() const
{
    return _language == "tr" ? Culture::Turkish : Culture::English;
}

std::vector<std::string> Localization::LanguageCodes() const
{
    std::vector<std::string> codes;
    for (const auto& entry : _tables) {
        codes.push_back(entry.first);
    }
    return codes;
}

} // namespace Platform
