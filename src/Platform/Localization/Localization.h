#pragma once

#include "Runtime/Event.h"
#include "Runtime/Format.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The translations of every packaged language, and which one is current: `Get<Localization>()`. Main thread only.
class Localization
{
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DefaultLanguage = "tr";

    /// Reads "<language>/*.json" under the folder; throws `SettingsException` for a damaged file.
    explicit Localization(const std::filesystem::path& textsFolder);

    /// The term in the current language. A missing term yields the term itself and is reported once.
    std::string Translate(std::string_view term);
    /// For callers to whom a missing term is no mistake.
    std::optional<std::string> TryTranslate(std::string_view term) const;

    /// "tr" or "en".
    const std::string& CurrentLanguageCode() const { return _language; }
    /// A language that is not packaged is ignored.
    void SetCurrentLanguageCode(std::string_view code);
    /// How numbers are written in the current language.
    Culture CurrentCulture() const;

    std::vector<std::string> LanguageCodes() const;
    const Table& Terms(const std::string& languageCode) const { return _tables.at(languageCode); }
    /// Every term that `Translate` did not find.
    const std::set<std::string>& MissingTerms() const { return _missing; }

    /// Raised after the current language has changed.
    Event<> OnLanguageChanged;

private:
    std::map<std::string, Table, std::less<>> _tables;
    std::string _language{DefaultLanguage};
    std::set<std::string> _missing;
};

} // namespace Platform
