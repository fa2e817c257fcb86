/*
 * Turns the experiment dictionaries of a configuration into typed records and writes these out as
 * text for logs and reports. SetupWithDravexData checks its input and then has all six records
 * built anew. The mediator record comes before the network one, which reads its mediator type. An
 * experiment missing from the configuration still gets a record, with default values; records are
 * null only before the first setup and after clearing.
 */
#include "Packages/CorvaneAds/Managed/DravexManager.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads::Managed {

namespace {

using Core::Variant;
using Core::VariantMap;
using Util = Core::CollectionsUtil;

/// The experiment's own dictionary; an empty one when the key is missing (warned) or holds something else.
VariantMap GetExperimentConfig(const VariantMap* configs, std::string_view key)
{
    const Variant* entry = configs ? configs->Find(key) : nullptr;
    if (entry == nullptr) {
        AdLogger::Warning("DravexManager: Experiment '" + std::string(key) + "' not found.");
        return {};
    }
    const VariantMap* dictionary = entry->AsDictionary();
    return dictionary ? *dictionary : VariantMap();
}

/// The dictionary that a text entry holds as JSON; none for no text or for anything else.
std::optional<VariantMap> ParseJsonDictionary(const VariantMap& config, std::string_view key)
{
    // The value is JSON held inside a text, so it needs a parse of its own. Valid JSON that isn't
    // a dictionary, such as [1,2], ends at the same empty result as malformed text.
    const std::optional<std::string> text = Util::FindString(config, key);
    if (!text)
        return std::nullopt;
    try {
        const Variant parsed = Core::Json::Deserialize(*text);
        if (const VariantMap* dictionary = parsed.AsDictionary())
            return *dictionary;
    } catch (const std::exception&) {
        // A malformed text counts as no context.
    }
    return std::nullopt;
}

// Text must be wrapped in std::optional for these overloads: a bare literal would convert to bool
// and print true.
std::string Json(bool value)
{
    return value ? "true" : "false";
}

std::string Json(const std::optional<VariantMap>& value)
{
    return value ? Core::Json::Serialize(Core::Variant(*value)) : "null";
}

// A present text comes out quoted and escaped, so the word null as a value still differs from a
// missing one.
std::string Json(const std::optional<std::string>& value)
{
    return value ? Core::Json::Serialize(Core::Variant(*value)) : "null";
}

} // namespace

// Variant is a key here, not the Core::Variant type it means elsewhere.
DravexManager::Experiment::Experiment(std::string experimentName, const VariantMap& config) :
    VariantName(Util::FindString(config, Variant)), _experimentName(std::move(experimentName))
{}

std::string DravexManager::Experiment::ToString() const
{
    // The derived record's fields come first, then the two common ones. A record x with one flag
    // gives [x: A=true ExperimentName="x" VariantName=null ], with a space before the bracket.
    std::vector<std::pair<std::string, std::string>> properties = Properties();
    properties.emplace_back("ExperimentName", Json(std::optional(_experimentName)));
    properties.emplace_back("VariantName", Json(VariantName));
    std::string text = "[" + _experimentName + ": ";
    for (const auto& [name, value] : properties)
        text += name + "=" + value + " ";
    return text + "]";
}

DravexManager::MediatorExperiment::MediatorExperiment(const VariantMap& config,
                                                      ZuvaConstants::MediatorType defaultMediatorType) :
    Experiment(std::string(Key), config), MediatorType(defaultMediatorType)
{
    // The mediator type stays the default passed in, whatever the dictionary says. Context stays
    // unset when the experiment is off or its text can't be read.
    if (Util::GetBool(config, VariableNames::Enabled, false))
        Context = ParseJsonDictionary(config, VariableNames::Context);
}

std::vector<std::pair<std::string, std::string>> DravexManager::MediatorExperiment::Properties() const
{
    return {{"MediatorType", Json(std::optional(EnumName(MediatorType)))}, {"Context", Json(Context)}};
}

// A missing flag reads as false, so an absent experiment leaves all three features off.
DravexManager::BannerExperiment::BannerExperiment(const VariantMap& config) :
    Experiment(std::string(Key), config),
    AdaptiveBannerRotateEnabled(Util::GetBool(config, "adaptiveBannerRotateEnabled", false)),
    BannerHiddenLoadEnabled(Util::GetBool(config, "bannerHiddenLoadEnabled", false)),
    BannerSideLoadEnabled(Util::GetBool(config, "bannerSideLoadEnabled", false))
{}

std::vector<std::pair<std::string, std::string>> DravexManager::BannerExperiment::Properties() const
{
    return {{"AdaptiveBannerRotateEnabled", Json(AdaptiveBannerRotateEnabled)},
            {"BannerHiddenLoadEnabled", Json(BannerHiddenLoadEnabled)},
            {"BannerSideLoadEnabled", Json(BannerSideLoadEnabled)}};
}

DravexManager::NetworkInitExperiment::NetworkInitExperiment(
    const VariantMap& config, const std::shared_ptr<MediatorExperiment>& mediatorExperiment) :
    Experiment(std::string(Key), config)
{
    if (!Util::GetBool(config, VariableNames::Enabled, false))
        return;
    // Set before the early returns below, to keep three states apart: no list when the experiment
    // is off, an empty list when it is on but names nothing to disable, and a filled one.
    NetworksToDisable.emplace();
    const std::optional<VariantMap> mediators = ParseJsonDictionary(config, VariableNames::Json);
    if (!mediators || !mediatorExperiment)
        return;
    // The settings are grouped by mediator name; only the group of the current mediator counts.
    const VariantMap* networks = Util::GetDictionary(*mediators, EnumName(mediatorExperiment->MediatorType));
    if (networks == nullptr)
        return;
    // A network counts as enabled unless told otherwise. Given A with the flag false, B without a
    // flag and C holding a number instead of a dictionary, only A is listed.
    for (const auto& [network, settings] : *networks)
        if (const VariantMap* fields = settings.AsDictionary();
            fields && !Util::GetBool(*fields, VariableNames::Enabled, true))
            NetworksToDisable->push_back(network);
}

std::vector<std::pair<std::string, std::string>> DravexManager::NetworkInitExperiment::Properties() const
{
    // An unset list prints as null and an empty one as [], so the log shows whether the experiment
    // was on.
    if (!NetworksToDisable)
        return {{"NetworksToDisable", "null"}};
    Core::VariantList names(NetworksToDisable->begin(), NetworksToDisable->end());
    return {{"NetworksToDisable", Core::Json::Serialize(Core::Variant(std::move(names)))}};
}

DravexManager::ExpiredAdsRetryExperiment::ExpiredAdsRetryExperiment(const VariantMap& config) :
    Experiment(std::string(Key), config),
    EagerReloadExpiredAdsEnabled(Util::GetBool(config, "eagerReloadExpiredAdsEnabled", false))
{}

std::vector<std::pair<std::string, std::string>> DravexManager::ExpiredAdsRetryExperiment::Properties() const
{
    return {{"EagerReloadExpiredAdsEnabled", Json(EagerReloadExpiredAdsEnabled)}};
}

// Unlike the mediator experiment, this one reads its context without looking at an enabled flag.
DravexManager::AmazonExperiment::AmazonExperiment(const VariantMap& config) :
    Experiment(std::string(Key), config), Context(ParseJsonDictionary(config, VariableNames::Context))
{}

std::vector<std::pair<std::string, std::string>> DravexManager::AmazonExperiment::Properties() const
{
    return {{"Context", Json(Context)}};
}

DravexManager::IlrdOnLoadedExperiment::IlrdOnLoadedExperiment(const VariantMap& config) :
    Experiment(std::string(Key), config), IlrdOnLoadedEnabled(Util::GetBool(config, "ilrdOnLoadedEnabled", false))
{}

std::vector<std::pair<std::string, std::string>> DravexManager::IlrdOnLoadedExperiment::Properties() const
{
    return {{"IlrdOnLoadedEnabled", Json(IlrdOnLoadedEnabled)}};
}

DravexManager& DravexManager::Instance()
{
    return Runtime::RunScoped<DravexManager>();
}

void DravexManager::SetupWithDravexData(const InitializationConfiguration* initializationConfiguration,
                                        ZuvaConstants::MediatorType defaultMediatorType)
{
    // Returns before anything is touched, so records from an earlier setup stay in place.
    if (initializationConfiguration == nullptr || initializationConfiguration->Configurations().empty()) {
        AdLogger::Error("DravexManager: Invalid initializationConfiguration or no configurations.");
        return;
    }
    ParseConfigsAndInitializeVariants(initializationConfiguration->Configurations(), defaultMediatorType);
}

void DravexManager::ParseConfigsAndInitializeVariants(const VariantMap& configs,
                                                      ZuvaConstants::MediatorType defaultMediatorType)
{
    MediatorVariant = std::make_shared<MediatorExperiment>(GetExperimentConfig(&configs, MediatorExperiment::Key),
                                                           defaultMediatorType);
    BannerVariant = std::make_shared<BannerExperiment>(GetExperimentConfig(&configs, BannerExperiment::Key));
    // Needs the mediator record made above: a null one would leave the list of networks empty.
    NetworkInitVariant = std::make_shared<NetworkInitExperiment>(
        GetExperimentConfig(&configs, NetworkInitExperiment::Key), MediatorVariant);
    ExpiredAdsRetryVariant =
        std::make_shared<ExpiredAdsRetryExperiment>(GetExperimentConfig(&configs, ExpiredAdsRetryExperiment::Key));
    AmazonVariant = std::make_shared<AmazonExperiment>(GetExperimentConfig(&configs, AmazonExperiment::Key));
    IlrdOnLoadedVariant =
        std::make_shared<IlrdOnLoadedExperiment>(GetExperimentConfig(&configs, IlrdOnLoadedExperiment::Key));
    // Comes last, since the text is read back from the records just stored.
    AdLogger::Trace("DravexManager: Parsed the following configurations:\n" +
                    GetDravexExperimentsAndVariantsForLogging());
}

// The order here is the order of both texts below. The pointers are borrowed, may be null, and
// hold only until the next setup or clearing.
std::vector<const DravexManager::Experiment*> DravexManager::Experiments() const
{
    return {MediatorVariant.get(),        BannerVariant.get(), NetworkInitVariant.get(),
            ExpiredAdsRetryVariant.get(), AmazonVariant.get(), IlrdOnLoadedVariant.get()};
}

std::string DravexManager::GetDravexExperimentsAndVariantsForLogging() const
{
    std::string text;
    for (const Experiment* experiment : Experiments())
        // The text of a record not parsed yet is empty.
        text += (experiment ? experiment->ToString() : std::string()) + "\n";
    return text;
}

std::string DravexManager::GetDravexExperimentsAndVariantsForReporting() const
{
    std::string text;
    for (const Experiment* experiment : Experiments()) {
        if (experiment == nullptr)
            continue;
        // The separator goes in front of each entry but the first, so none trails: a:v1;b:(null).
        if (!text.empty())
            text += ";";
        // A missing and an empty variant name are reported alike, as (null).
        const bool hasVariant = experiment->VariantName && !experiment->VariantName->empty();
        text += experiment->ExperimentName() + ":" + (hasVariant ? *experiment->VariantName : "(null)");
    }
    return text;
}

void DravexManager::ClearDravexExperimentsAndVariantsForTesting()
{
    // With all six records gone, the reporting text is empty until the next setup.
    MediatorVariant.reset();
    BannerVariant.reset();
    NetworkInitVariant.reset();
    ExpiredAdsRetryVariant.reset();
    AmazonVariant.reset();
    IlrdOnLoadedVariant.reset();
}

} // namespace Corvane::Ads::Managed
