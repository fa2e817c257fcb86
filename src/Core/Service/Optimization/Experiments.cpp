/*
 * Turns experiment assignments into typed objects. The factory first rejects a failed assignment,
 * then matches the name and passes the variables to the chosen constructor. Each constructor moves
 * the name and variant into the base and then reads its own settings through the two local
 * helpers, through enum parsing or, for the age gate, through JSON. Missing or unreadable settings
 * mostly fall back to a default instead of failing, so a typed object does not prove that its
 * variables were present.
 */
#include "Core/Service/Optimization/Experiments.h"

#include "Core/Logging/Logger.h"
#include "Platform/Json/Json.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

namespace {

// Keeps absent and empty apart: a missing key gives none, while a key with an empty value gives an
// empty string. The result is a copy and does not depend on the map.
std::optional<std::string> Text(const Variables& variables, std::string_view key)
{
    const std::string* value = variables.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

/// "true" or "false" in any letter case; anything else keeps `fallback`.
bool Flag(const Variables& variables, std::string_view key, bool fallback = false)
{
    const auto text = Text(variables, key);
    if (!text)
        return fallback;
    if (Platform::JsonDetail::SameName(*text, "true"))
        return true;
    if (Platform::JsonDetail::SameName(*text, "false"))
        return false;
    // A present but unknown value is treated like a missing one: "1" gives false under the default
    // fallback.
    return fallback;
}

} // namespace

const std::vector<std::string>& ExperimentName::AllExperiments()
{
    // A function-local static is built once, on the first call, and each caller shares the same
    // vector. Adding a constant to the struct does not extend this list.
    static const std::vector<std::string> names{RegionalAgeGate,
                                                SpecialTheme,
                                                Ccpa,
                                                WatchAdPopup,
                                                MainLogo,
                                                Vedozo,
                                                PrivacyPolicyUpdate,
                                                MellicCollectEmailsDisabledCountries,
                                                MarketingConsentToggleInitialConfig,
                                                RemoteLoggerConfig,
                                                VppaDialog,
                                                ContinuousPlay};
    return names;
}

AgeGateExperiment::AgeGateExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    try {
        // The variables are a flat text map, so they are first gathered as members of one JSON
        // object that the generic reader can convert into the model.
        Platform::JsonValue object = Platform::JsonValue::Members{};
        for (const auto& [key, value] : variables)
            object.Set(key, value);
        _data = Platform::FromJsonValue<Core::AgeGateData>(object);
        _data->SetAgeRanges();
        // Uses the stored variant because the constructor's parameter was already moved into the
        // base.
        _data->DravexVariant = Variant();
    } catch (const std::exception& error) {
        Logger::Error("[AgeGateExperiment]::Exception {0}", error.what());
        // SetAgeRanges can throw after the data has been assigned; clearing it here keeps
        // half-prepared data from reaching readers. The experiment itself still exists, with its
        // name and variant.
        _data.reset();
    }
}

MarketingConsentExperiment::MarketingConsentExperiment(std::string experiment, std::string variant,
                                                       const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // Without a variant the toggle stays false, even if the variables say "true". The check must
    // use Variant(), since the parameter has been moved from by now.
    if (!Variant().empty())
        IsTogglePreChecked = Flag(variables, "toggle_prechecked");
}

MellicCollectEmailDisabledCountriesExperiment::MellicCollectEmailDisabledCountriesExperiment(
    std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // The same rule as for marketing consent: an empty variant means the flag is not read and
    // IsDisabled stays false.
    if (!Variant().empty())
        IsDisabled = Flag(variables, "is_disabled");
}

// The three places are read independently, so several can be on at once; a missing key turns off
// only its own place.
WatchAdPopupExperiment::WatchAdPopupExperiment(std::string experiment, std::string variant,
                                               const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)), IsMainMenu(Flag(variables, "ShowOnMainMenu")),
    IsAfterGame(Flag(variables, "ShowAfterGame")), IsNotEnough(Flag(variables, "ShowNotEnough"))
{}

// A missing EntryFeeType becomes an empty string, so readers cannot tell it from one sent empty.
// It is read whether or not IsActive is true.
VedozoExperiment::VedozoExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)), IsActive(Flag(variables, "isAnnouncementPopupActive")),
    EntryFeeType(Text(variables, "EntryFeeType").value_or(""))
{}

RemoteLoggerConfigurationExperiment::RemoteLoggerConfigurationExperiment(std::string experiment, std::string variant,
                                                                         const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // There is no fixed set of keys here: each variable's key is taken as a context name and its
    // value as that context's level.
    for (const auto& [context, level] : variables) {
        // A level that does not parse is skipped, so its context has no entry in the map. Readers
        // must handle an absent context and not expect a default level.
        if (const auto parsed = ParseEnum<Kvr::RemoteLogging::RemoteLogLevel>(level, true))
            LogLevels[context] = *parsed;
    }
}

MainLogoExperiment::MainLogoExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    // Both a missing LogoType and text that does not parse end as None.
    if (const auto text = Text(variables, "LogoType"))
        MainLogoType = ParseEnum<HudMainLogoType>(*text).value_or(HudMainLogoType::None);
}

KestalPrivacyPolicyUpdateExperiment::KestalPrivacyPolicyUpdateExperiment(std::string experiment, std::string variant,
                                                                         const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)), IsActive(Flag(variables, "isActive"))
{}

// The helper is called even without a ThemeType variable, then with an empty string, so it alone
// decides which theme a missing value gives.
ThemeExperiment::ThemeExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)),
    ThemeType(ThemeTypeHelper::ToThemeType(Text(variables, "ThemeType").value_or("")))
{}

VppaExperiment::VppaExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)), ShowDialog(Flag(variables, "ShowDialog"))
{}

DravexContinuousPlay::DravexContinuousPlay(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant)), IsActive(Flag(variables, "isActive"))
{
    // Type is read only for an active experiment. With isActive "false" and type "WatchAndPlay",
    // Type remains None.
    if (!IsActive)
        return;
    if (const auto text = Text(variables, "type")) {
        // Unlike the flags, these names must match in letter case. An unknown type leaves an
        // active experiment with Type None, so readers should check both fields.
        if (*text == "ContinuousPlay")
            Type = VariantType::ContinuousPlay;
        else if (*text == "WatchAndPlay")
            Type = VariantType::WatchAndPlay;
    }
}

// Stores both values as given, without the parsing constructor's rule that an inactive experiment
// has Type None.
DravexContinuousPlay::DravexContinuousPlay(bool isActive, VariantType type) :
    ExperimentBase(ExperimentName::ContinuousPlay, "HoldOut"), IsActive(isActive), Type(type)
{}

std::shared_ptr<ExperimentBase>
ExperimentFactory::GetExperiment(const Corvane::Services::DravexAssignmentResult& result)
{
    // Null stands for a failed assignment only; an unknown name still yields an object.
    if (!result.IsSuccessful())
        return nullptr;
    const std::string& name = result.Experiment();
    const std::string& variant = result.Variant();
    const Variables& variables = result.Variables();
    // The branches test different names, so their order does not affect the result. This class
    // takes no variables, unlike the others below.
    if (name == ExperimentName::Ccpa)
        return New<CcpaExperiment>(name, variant);
    if (name == ExperimentName::RegionalAgeGate)
        return New<AgeGateExperiment>(name, variant, variables);
    if (name == ExperimentName::MarketingConsentToggleInitialConfig)
        return New<MarketingConsentExperiment>(name, variant, variables);
    if (name == ExperimentName::MellicCollectEmailsDisabledCountries)
        return New<MellicCollectEmailDisabledCountriesExperiment>(name, variant, variables);
    if (name == ExperimentName::WatchAdPopup)
        return New<WatchAdPopupExperiment>(name, variant, variables);
    if (name == ExperimentName::Vedozo)
        return New<VedozoExperiment>(name, variant, variables);
    if (name == ExperimentName::RemoteLoggerConfig)
        return New<RemoteLoggerConfigurationExperiment>(name, variant, variables);
    if (name == ExperimentName::MainLogo)
        return New<MainLogoExperiment>(name, variant, variables);
    if (name == ExperimentName::PrivacyPolicyUpdate)
        return New<KestalPrivacyPolicyUpdateExperiment>(name, variant, variables);
    if (name == ExperimentName::SpecialTheme)
        return New<ThemeExperiment>(name, variant, variables);
    if (name == ExperimentName::VppaDialog)
        return New<VppaExperiment>(name, variant, variables);
    if (name == ExperimentName::ContinuousPlay)
        return New<DravexContinuousPlay>(name, variant, variables);
    // The fallback keeps a copy of the result, so the variables of an experiment without its own
    // class can still be read from Detail.
    return New<NonImplementedExperiment>(result);
}

} // namespace Quadrel::Core
