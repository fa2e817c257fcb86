#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

using OptionalText = std::optional<std::string>;

/// A tracking call that the SDK asks the game to make.
struct TrackContext
{
    /// Empty texts are stored as none.
    TrackContext(OptionalText counter, OptionalText kingdom, OptionalText phylum, OptionalText clazz,
                 OptionalText family, OptionalText genus, OptionalText value, OptionalText milestone);

    OptionalText Counter, Kingdom, Phylum, Clazz, Family, Genus, Value, Milestone;

    /// "counter:x kingdom:y ..." with nothing after the colon for a none.
    std::string ToString() const;
};

/// The native session-start and mediator-initialised notices.
struct SessionOrSdkInitializationParameters
{
    OptionalText sdk;
    bool isInitSuccessful = false;
    OptionalText message;

    /// None for no text; warns and gives none for text that is no JSON object.
    static std::optional<SessionOrSdkInitializationParameters> CreateFromJson(const OptionalText& text);
    std::string ToString() const;
};

/// The SDK's privacy-policy answer.
struct CorvanePrivacyPolicy
{
    CorvanePrivacyPolicy() = default;
    CorvanePrivacyPolicy(bool gdprConsent, bool isSubjectToGDPR, bool ccpaConsent) :
        gdprConsent(gdprConsent), isSubjectToGDPR(isSubjectToGDPR), ccpaConsent(ccpaConsent)
    {}

    bool gdprConsent = false;
    bool isSubjectToGDPR = false;
    bool ccpaConsent = false;
    std::int64_t timestamp = 0;

    bool IsSubjectToGDPR() const { return isSubjectToGDPR; }
    bool IsPlayerGDPRConsent() const { return gdprConsent; }
    bool IsPlayerCCPAConsent() const { return ccpaConsent; }
    std::int64_t Timestamp() const { return timestamp; }

    /// None for no text or text that is no JSON object.
    static std::optional<CorvanePrivacyPolicy> CreateFromJson(const OptionalText& text);
};

/// The consent flags that the offer wall needs.
struct CorvaneTapjoyConsent
{
    explicit CorvaneTapjoyConsent(const std::optional<CorvanePrivacyPolicy>& policy);
    CorvaneTapjoyConsent(bool isSubjectToGDPR, bool isPlayerGDPRConsent) :
        IsSubjectToGDPR(isSubjectToGDPR), IsPlayerGDPRConsent(isPlayerGDPRConsent)
    {}

    std::optional<bool> IsSubjectToGDPR;
    std::optional<bool> IsPlayerGDPRConsent;
};

/// The SDK's report of its mediator and networks.
struct ZuvaInitializedResult
{
    static constexpr std::string_view Unset = "Unset";

    /// Network name to version, from `Networks`; a name given twice keeps its first version.
    std::vector<std::pair<std::string, std::string>> NetworkDict;
    OptionalText Mediator = std::string(Unset);
    OptionalText InitializationDuration = std::string(Unset);
    OptionalText Networks = std::string(Unset);
    OptionalText DravexAssignments = std::string(Unset);
    bool AqEnabled = false;

    /// None for no text; fields absent from the JSON keep their initial values.
    static std::optional<ZuvaInitializedResult> CreateFromJson(const OptionalText& text);
    /// Rebuilds `NetworkDict` from "name:version;name:version".
    void BuildNetworkDict();
    /// The report as the managed engine gives it: the duration as decimal text, the mediator's name, and the networks
    /// as "name;version:name;version".
    void SetNetworkAndMediatorInfo(const OptionalText& networks, std::int64_t initializationDuration,
                                   ZuvaConstants::MediatorType mediatorType);

private:
    void BuildNetworkDict(char entrySeparator, char versionSeparator);
};

} // namespace Corvane::Ads
