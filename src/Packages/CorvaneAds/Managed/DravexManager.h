#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {
class InitializationConfiguration;
}

namespace Corvane::Ads::Managed {

/// The server-side experiments that steer the managed engine, read from the initialisation configuration: which
/// mediator settings to use and which networks to leave out steer the runner; the other flags are logged and reported
/// only. One per run of the app.
class DravexManager
{
public:
    /// One experiment's assignment.
    class Experiment
    {
    public:
        static constexpr std::string_view Variant = "variant";

        virtual ~Experiment() = default;

        const std::string& ExperimentName() const { return _experimentName; }
        std::optional<std::string> VariantName;

        /// "[name: Property=value ...]", each value as JSON, the record's own properties before the base's.
        std::string ToString() const;

    protected:
        Experiment(std::string experimentName, const Core::VariantMap& config);

        /// The record's own properties in declaration order, each value already as JSON.
        virtual std::vector<std::pair<std::string, std::string>> Properties() const = 0;

    private:
        std::string _experimentName;
    };

    struct VariableNames
    {
        static constexpr std::string_view Enabled = "enabled";
        static constexpr std::string_view Context = "context";
        static constexpr std::string_view Json = "json";
    };

    class MediatorExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_mediator";
        MediatorExperiment(const Core::VariantMap& config, ZuvaConstants::MediatorType defaultMediatorType);

        ZuvaConstants::MediatorType MediatorType;
        std::optional<Core::VariantMap> Context;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    class BannerExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_banner";
        explicit BannerExperiment(const Core::VariantMap& config);

        bool AdaptiveBannerRotateEnabled;
        bool BannerHiddenLoadEnabled;
        bool BannerSideLoadEnabled;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    class NetworkInitExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_network_init";
        /// Reads the networks of the mediator chosen by the mediator experiment.
        NetworkInitExperiment(const Core::VariantMap& config,
                              const std::shared_ptr<MediatorExperiment>& mediatorExperiment);

        /// None while the experiment is off.
        std::optional<std::vector<std::string>> NetworksToDisable;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    class ExpiredAdsRetryExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_expiredads_retry";
        explicit ExpiredAdsRetryExperiment(const Core::VariantMap& config);

        bool EagerReloadExpiredAdsEnabled;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    class AmazonExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_amazon";
        explicit AmazonExperiment(const Core::VariantMap& config);

        std::optional<Core::VariantMap> Context;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    class IlrdOnLoadedExperiment final : public Experiment
    {
    public:
        static constexpr std::string_view Key = "zuva_ilrd_onloaded";
        explicit IlrdOnLoadedExperiment(const Core::VariantMap& config);

        bool IlrdOnLoadedEnabled;

    private:
        std::vector<std::pair<std::string, std::string>> Properties() const override;
    };

    static DravexManager& Instance();

    std::shared_ptr<MediatorExperiment> MediatorVariant;
    std::shared_ptr<BannerExperiment> BannerVariant;
    std::shared_ptr<NetworkInitExperiment> NetworkInitVariant;
    std::shared_ptr<ExpiredAdsRetryExperiment> ExpiredAdsRetryVariant;
    std::shared_ptr<AmazonExperiment> AmazonVariant;
    std::shared_ptr<IlrdOnLoadedExperiment> IlrdOnLoadedVariant;

    /// Parses the configuration's experiments; without a configuration or entries, logs and keeps the earlier ones.
    void SetupWithDravexData(const InitializationConfiguration* initializationConfiguration,
                             ZuvaConstants::MediatorType defaultMediatorType);
    void ParseConfigsAndInitializeVariants(const Core::VariantMap& configs,
                                           ZuvaConstants::MediatorType defaultMediatorType);
    /// Each experiment's text on a line of its own.
    std::string GetDravexExperimentsAndVariantsForLogging() const;
    /// "name:variant" of each parsed experiment, joined by ";", "(null)" standing for no variant.
    std::string GetDravexExperimentsAndVariantsForReporting() const;
    void ClearDravexExperimentsAndVariantsForTesting();

private:
    std::vector<const Experiment*> Experiments() const;
};

} // namespace Corvane::Ads::Managed
