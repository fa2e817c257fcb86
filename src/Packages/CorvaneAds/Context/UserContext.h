#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

using OptionalText = std::optional<std::string>;

/// The player's social-network identity as the SDK knows it.
struct UserAuthInfo
{
    UserAuthInfo() = default;
    UserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText snUId) :
        snId(std::move(snId)), snUId(std::move(snUId)), snVyid(std::move(snVyid)), SnAuthToken(std::move(snAuthToken))
    {}

    OptionalText snId;
    OptionalText snUId;
    OptionalText snVyid;
    OptionalText SnAuthToken;
};

struct TargetingParameter
{
    std::string key;
    std::string value;
};

/// Who the player is to the ads package: alternate ids and tokens, auth info, targeting parameters and client
/// switches. Once switched to the native implementation, every change also reaches the SDK through its twin; the
/// record always keeps its own copy of the values.
class UserContext : public virtual Object
{
public:
    /// Keys of the request context that the ads API requests carry.
    struct PropertyKeys
    {
        static constexpr std::string_view DOT = ".";
        static constexpr std::string_view ALTERNATE_USER_ID = "alternateUserId";
        static constexpr std::string_view ALTERNATE_USER_TOKEN = "alternateUserToken";
        static constexpr std::string_view APP_CLIENT = "appClient";
        static constexpr std::string_view APP_NETWORK_USER_ID = "alternateUserId.appNetworkUserId";
        static constexpr std::string_view PLAYER_ID = "alternateUserId.playerId";
        static constexpr std::string_view VLIVE_ID = "alternateUserId.vLiveId";
        static constexpr std::string_view VLIVE_TOKEN = "alternateUserToken.vliveToken";
        static constexpr std::string_view FACEBOOK_ID = "alternateUserId.facebookId";
        static constexpr std::string_view FACEBOOK_TOKEN = "alternateUserToken.facebookToken";
        static constexpr std::string_view RUK_ID = "alternateUserId.rukId";
        static constexpr std::string_view RUK_TOKEN = "alternateUserToken.rukToken";
        static constexpr std::string_view USER_AUTH_INFO = "user.authInfo";
        static constexpr std::string_view TARGETING_REWARD_ENABLED = "appClient.rewardEnabled";
        static constexpr std::string_view TARGETING_OPTIONAL_FEATURES = "appClient.optionalFeatures";
    };

    UserContext() = default;
    ~UserContext() override;

    Implementation GetImplementation() const { return _implementation; }
    /// Builds the twin at once: a native one from the current values, or the record itself.
    virtual void SetImplementation(Implementation implementation);
    /// None until the implementation is set.
    UserContext* RawImplementation() const;
    bool IsNative() const;

    virtual OptionalText AppNetworkUserId() const { return _appNetworkUserId; }
    virtual void SetAppNetworkUserId(OptionalText value);
    /// The process-wide current player id, not this record's own copy.
    virtual OptionalText PlayerId() const;
    virtual void SetPlayerId(OptionalText value);
    virtual OptionalText VLiveId() const { return _vLiveId; }
    virtual void SetVLiveId(OptionalText value);
    virtual OptionalText VLiveToken() const { return _vLiveToken; }
    virtual void SetVLiveToken(OptionalText value);
    virtual OptionalText FacebookId() const { return _facebookId; }
    virtual void SetFacebookId(OptionalText value);
    virtual OptionalText FacebookToken() const { return _facebookToken; }
    virtual void SetFacebookToken(OptionalText value);
    virtual OptionalText RukId() const { return _rukId; }
    virtual void SetRukId(OptionalText value);
    virtual OptionalText RukToken() const { return _rukToken; }
    virtual void SetRukToken(OptionalText value);
    virtual bool RewardEnabled() const { return _rewardEnabled; }
    virtual void SetRewardEnabled(bool value) { _rewardEnabled = value; }
    virtual const std::optional<std::vector<std::string>>& OptionalFeatures() const { return _optionalFeatures; }
    virtual void SetOptionalFeatures(std::optional<std::vector<std::string>> value)
    {
        _optionalFeatures = std::move(value);
    }
    /// Stores all four; the SDK hears the first three; the event logger refreshes its session.
    virtual void SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText snUId);
    UserAuthInfo GetUserAuthInfo() const { return _userAuthInfo; }
    virtual void AddCustomTargetingParameter(const TargetingParameter& parameter);
    virtual void RemoveCustomTargetingParameter(const std::string& key);
    virtual void RemoveAllCustomTargetingParameters();
    /// In the order of first addition; a key added again keeps its place and takes the later value.
    const std::vector<TargetingParameter>& TargetingParameters() const { return _targetingParameters; }

    /// Raised with the record and whether the consent platform is enabled, when setting the player id has finished.
    Event<UserContext&, bool> SetPlayerIdCompleted;
    void OnSetPlayerIdCompleted(bool cmpEnabled);
    void ClearOnSetPlayerIdCompletedSubscriptions() { SetPlayerIdCompleted.Clear(); }

    /// Writes the request-context entries of this user into `dictionary`.
    void AddToDictionary(Core::VariantMap& dictionary) const;

    /// The record's own copy of the player id.
    const OptionalText& OwnPlayerId() const { return _playerId; }

protected:
    UserContext* NativeTwin() const { return IsNative() ? _twin.get() : nullptr; }

private:
    std::vector<TargetingParameter> _targetingParameters;
    Implementation _implementation = Implementation::Native;
    UserAuthInfo _userAuthInfo;
    OptionalText _appNetworkUserId;
    OptionalText _playerId;
    OptionalText _vLiveId;
    OptionalText _vLiveToken;
    OptionalText _facebookId;
    OptionalText _facebookToken;
    OptionalText _rukId;
    OptionalText _rukToken;
    bool _rewardEnabled = true;
    std::optional<std::vector<std::string>> _optionalFeatures = std::vector<std::string>{"sendRequest"};
    std::shared_ptr<UserContext> _twin;
    bool _isOwnTwin = false;
};

/// The process-wide current player id, held in the consent-management parameters; none while empty.
OptionalText CurrentPlayerId();

} // namespace Corvane::Ads
