/*
 * Declares the experiment names, the typed experiment classes and the factory that connects them.
 * An assignment enters through GetExperiment, which picks a class by name, and the class's
 * constructor converts text variables into public fields. The fields start from defaults that
 * stand for "off" or "none", and constructors overwrite them with what they can read. Name and
 * variant live in the shared base and have no setters, while most typed fields are public and can
 * be changed after construction.
 */
#pragma once

#include "Core/Model/AgeGate/AgeGateData.h"
#include "Core/Model/ThemeType.h"
#include "Core/View/Interface/Hud/IHudView.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/Object.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The experiments the game asks for after every web login, in this order.
struct ExperimentName
{
    // The text is the key the factory compares with an assignment's name, so it must match
    // exactly. A new experiment needs a constant here, an entry in AllExperiments and a branch in
    // the factory.
    static constexpr const char* RegionalAgeGate = "regional_age_gate";
    static constexpr const char* SpecialTheme = "special_theme_experiment_qdr";
    static constexpr const char* Ccpa = "ccpa_all_games";
    static constexpr const char* WatchAdPopup = "watch_ad_popup_experiment_qdr";
    static constexpr const char* MainLogo = "main_menu_logo_replacement_experiment_qdr";
    static constexpr const char* Vedozo = "vedozo_experiment";
    static constexpr const char* PrivacyPolicyUpdate = "privacy_policy_update_qdr";
    static constexpr const char* MellicCollectEmailsDisabledCountries = "qdr_mellic_collect_emails_disabled_countries";
    static constexpr const char* MarketingConsentToggleInitialConfig = "qdr_marketing_consent_toggle_initial_config";
    static constexpr const char* RemoteLoggerConfig = "quadrel_remote_logger_config";
    static constexpr const char* VppaDialog = "vppa_dialog_trigger";
    static constexpr const char* ContinuousPlay = "continuous_play_qdr";

    // Hands out a reference to one shared vector, not a fresh copy.
    static const std::vector<std::string>& AllExperiments();
};

/// One experiment's assignment, typed by the feature it tunes.
class ExperimentBase : public virtual Object
{
public:
    // Takes the strings by value and moves them in, so derived constructors can move their own
    // parameters here. After that they must read Experiment() and Variant(), not the parameters.
    ExperimentBase(std::string experiment, std::string variant) :
        _experiment(std::move(experiment)), _variant(std::move(variant))
    {}
    const std::string& Experiment() const { return _experiment; }
    const std::string& Variant() const { return _variant; }

private:
    std::string _experiment;
    std::string _variant;
};

using Variables = Corvane::Services::StringMap;

// Inherits the base constructor because name and variant are the whole content.
class CcpaExperiment final : public ExperimentBase
{
public:
    using ExperimentBase::ExperimentBase;
};

class AgeGateExperiment final : public ExperimentBase
{
public:
    AgeGateExperiment(std::string experiment, std::string variant, const Variables& variables);
    /// None when the variables could not be read.
    const std::optional<Core::AgeGateData>& AgeGateData() const { return _data; }

private:
    // Empty after a failed conversion, so callers of AgeGateData() must test it before use.
    std::optional<Core::AgeGateData> _data;
};

class MarketingConsentExperiment final : public ExperimentBase
{
public:
    MarketingConsentExperiment(std::string experiment, std::string variant, const Variables& variables);
    // False also covers an empty variant, where the variable is ignored.
    bool IsTogglePreChecked = false;
};

class MellicCollectEmailDisabledCountriesExperiment final : public ExperimentBase
{
public:
    MellicCollectEmailDisabledCountriesExperiment(std::string experiment, std::string variant,
                                                  const Variables& variables);
    // Can become true only when the variant is not empty and the variable reads "true".
    bool IsDisabled = false;
};

class WatchAdPopupExperiment final : public ExperimentBase
{
public:
    WatchAdPopupExperiment(std::string experiment, std::string variant, const Variables& variables);
    // The three flags do not exclude one another.
    bool IsMainMenu = false;
    bool IsAfterGame = false;
    bool IsNotEnough = false;
};

class VedozoExperiment final : public ExperimentBase
{
public:
    VedozoExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsActive = false;
    // The raw text as sent, without a check against known values; empty when the variable is
    // missing.
    std::string EntryFeeType;
};

class RemoteLoggerConfigurationExperiment final : public ExperimentBase
{
public:
    RemoteLoggerConfigurationExperiment(std::string experiment, std::string variant, const Variables& variables);
    /// Context name to level.
    std::map<std::string, Kvr::RemoteLogging::RemoteLogLevel> LogLevels;
};

class MainLogoExperiment final : public ExperimentBase
{
public:
    MainLogoExperiment(std::string experiment, std::string variant, const Variables& variables);
    // None covers three cases: no variable, unparsable text, or an explicit None.
    HudMainLogoType MainLogoType = HudMainLogoType::None;
};

class KestalPrivacyPolicyUpdateExperiment final : public ExperimentBase
{
public:
    KestalPrivacyPolicyUpdateExperiment(std::string experiment, std::string variant, const Variables& variables);
    bool IsActive = false;
};

class ThemeExperiment final : public ExperimentBase
{
public:
    ThemeExperiment(std::string experiment, std::string variant, const Variables& variables);
    // The constructor always replaces this default with the helper's answer.
    Core::ThemeType ThemeType = Core::ThemeType::Default;
};

class VppaExperiment final : public ExperimentBase
{
public:
    VppaExperiment(std::string experiment, std::string variant, const Variables& variables);
    // Stays false unless the variable reads "true".
    bool ShowDialog = false;
};

class DravexContinuousPlay final : public ExperimentBase
{
public:
    // None is also what an unrecognized type name leads to, so it does not by itself mean that the
    // experiment is inactive.
    enum class VariantType : std::int32_t { None = 0, ContinuousPlay = 1, WatchAndPlay = 2 };

    DravexContinuousPlay(std::string experiment, std::string variant, const Variables& variables);
    /// The hold-out stand-in when the assignments carry no continuous-play experiment.
    DravexContinuousPlay(bool isActive, VariantType type);
    // Decides whether the parsing constructor looks at the type at all.
    bool IsActive = false;
    VariantType Type = VariantType::None;
};

/// An experiment the game has no class for, named by the server; only looked up by name.
class NonImplementedExperiment final : public ExperimentBase
{
public:
    // The base is initialized before Detail, so name and variant are read from the parameter
    // before it is moved away.
    explicit NonImplementedExperiment(Corvane::Services::DravexAssignmentResult detail) :
        ExperimentBase(detail.Experiment(), detail.Variant()), Detail(std::move(detail))
    {}
    Corvane::Services::DravexAssignmentResult Detail;
};

/// Turns an assignment into its typed experiment.
class ExperimentFactoryBase : public virtual Object
{
public:
    /// None for an assignment that did not succeed.
    virtual std::shared_ptr<ExperimentBase> GetExperiment(const Corvane::Services::DravexAssignmentResult& result) = 0;
};

// Keeps no state, so the result of a call depends only on the assignment passed in.
class ExperimentFactory final : public ExperimentFactoryBase
{
public:
    std::shared_ptr<ExperimentBase> GetExperiment(const Corvane::Services::DravexAssignmentResult& result) override;
};

} // namespace Quadrel::Core
