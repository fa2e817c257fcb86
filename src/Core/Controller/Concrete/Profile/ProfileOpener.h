#pragma once

#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IContext;
class IVipService;
class UserModel;
class UserProfileRequestFlowEvent;

/// Opens the profile popup of a player from a screen: fetches the profile under the loading overlay (and the VIP
/// data for the user's own), then opens the popup in the screen's context on the tab given. One press at a time;
/// a profile that cannot be fetched opens nothing.
class ProfileOpener final : public Runtime::Object
{
public:
    ProfileOpener(const Pellacor::ServiceLocating::IServiceLocator& locator, Handle<IContext> context);
    ~ProfileOpener() override;

    /// `reportedMessageId` names the chat line that the player reports, for the report tab.
    void Open(std::int64_t uid, ProfileTab tab, std::optional<std::string> reportedMessageId = std::nullopt);
    bool IsOpening() const { return _opening; }

private:
    Handle<IContext> _context;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IVipService> _vip;
    std::shared_ptr<UserProfileRequestFlowEvent> _flow;
    Subscriptions _flowDone;
    ProfileTab _tab = ProfileTab::Statics;
    std::optional<std::string> _reportedMessageId;
    bool _opening = false;
};

} // namespace Quadrel::Core
