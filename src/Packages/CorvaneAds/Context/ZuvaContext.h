#pragma once

#include "Packages/CorvaneAds/Context/DravexContext.h"
#include "Packages/CorvaneAds/Context/MediatorContext.h"
#include "Packages/CorvaneAds/Context/UserContext.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// How the game describes itself to the ads package: its player, experiment attributes and mediator, and the consent
/// platform's passive mode and SDK version. The manager keeps the one in force; the runner switches it to the native
/// implementation when it starts, which builds the twins that carry every later change to the SDK.
class ZuvaContext : public virtual Object
{
public:
    static constexpr std::string_view NOT_PROVIDED = "NOT_PROVIDED";

    /// A new user context and a default mediator; passive mode and version are left untouched.
    ZuvaContext();
    /// The other context's parts and settings.
    explicit ZuvaContext(const ZuvaContext& other);
    ZuvaContext(std::shared_ptr<UserContext> userContext, OptionalText usercentricsSdkVersion,
                bool enableCmpPassiveMode);
    ZuvaContext(std::shared_ptr<UserContext> userContext, OptionalText usercentricsSdkVersion,
                std::shared_ptr<MediatorContext> mediatorContext, bool enableCmpPassiveMode);
    ZuvaContext(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                std::shared_ptr<MediatorContext> mediatorContext, bool enableCmpPassiveMode);
    ZuvaContext(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                OptionalText usercentricsSdkVersion, std::shared_ptr<MediatorContext> mediatorContext,
                bool enableCmpPassiveMode);

    Implementation GetImplementation() const { return _implementation; }
    /// Switches the parts, then builds this context's twin from theirs; warns and keeps no new twin when a part's
    /// twin is of the wrong kind.
    virtual void SetImplementation(Implementation implementation);
    ZuvaContext* RawImplementation() const;

    bool EnableCmpPassiveMode() const { return _enableCmpPassiveMode; }
    /// Also sets the consent manager's passive mode.
    void SetEnableCmpPassiveMode(bool value);
    const OptionalText& UsercentricsSdkVersion() const { return _usercentricsSdkVersion; }
    /// Also sets the version that consent reports carry.
    void SetUsercentricsSdkVersion(OptionalText value);

    /// Never none.
    const std::shared_ptr<UserContext>& GetUserContext() const { return _userContext; }
    const std::shared_ptr<DravexContext>& GetDravexContext() const { return _dravexContext; }
    const std::shared_ptr<MediatorContext>& GetMediatorContext() const { return _mediatorContext; }

protected:
    void SetParts(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                  std::shared_ptr<MediatorContext> mediatorContext);

private:
    Implementation _implementation = Implementation::Native;
    bool _enableCmpPassiveMode = false;
    OptionalText _usercentricsSdkVersion;
    std::shared_ptr<UserContext> _userContext;
    std::shared_ptr<DravexContext> _dravexContext;
    std::shared_ptr<MediatorContext> _mediatorContext;
    std::shared_ptr<ZuvaContext> _twin;
    bool _isOwnTwin = false;
};

} // namespace Corvane::Ads
