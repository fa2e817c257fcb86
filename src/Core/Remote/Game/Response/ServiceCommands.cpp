/*
 * Handles the server's service messages: bans, forced updates, legal answers, maintenance,
 * restarts and automatic feedback. Most handlers check or convert a few reply fields and store
 * them in a model obtained in the constructor. Announcements are parsed in two passes, because the
 * shape of their value depends on their type. The forced update works through a popup and a
 * disconnect instead of a model, and the feedback handler fills its model and then runs an event
 * that it keeps for its whole life.
 */
#include "Core/Remote/Game/Response/ServiceCommands.h"

#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Service/Feedback/FeedbackEvents.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Json/Json.h"
#include "Runtime/DateTime.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <array>

namespace Quadrel::Core {

AnnouncementResponseCommand::AnnouncementResponseCommand(const ServiceLocatorPtr& locator) :
    _ban(RequireService<UserBannedData>(locator, "the ban data"))
{}

// The base class parses the common fields first, since Type decides how the same text is read the
// second time: as a ban record for a ban notice, as a message for any other type.
std::shared_ptr<AnnouncementResponse> AnnouncementResponseCommand::ParseResponseData(std::string_view text)
{
    std::shared_ptr<AnnouncementResponse> reply = AbstractResponseCommand::ParseResponseData(text);
    if (!reply)
        return nullptr;
    try {
        if (reply->Type == AnnouncementResponse::BanNotice)
            reply->BanValue = Platform::FromJson<AnnouncementBanValueWrapped>(text).BanValue;
        else
            reply->Message = Platform::FromJson<AnnouncementMessageWrapped>(text).Value;
    } catch (const std::exception& e) {
        // The half-filled reply is given up, so ExecuteCommand never sees a ban notice whose value
        // failed to parse.
        Logger::Error("Message Parse Exception: \n{0} \n {1}", e.what(), text);
        return nullptr;
    }
    return reply;
}

void AnnouncementResponseCommand::ExecuteCommand(AnnouncementResponse& reply)
{
    // BanValue may still be empty after a successful parse, so it is tested before its fields are
    // read. An expiry of 0 or less sets no ban.
    if (reply.Type != AnnouncementResponse::BanNotice || !reply.BanValue || reply.BanValue->BannedExpiryTimestamp <= 0)
        return;
    _ban->SetBan(reply.BanValue->Status, reply.BanValue->BannedExpiryTimestamp, false);
}

MobileMessageResponseCommand::MobileMessageResponseCommand(const ServiceLocatorPtr& locator) :
    _remoteLayer(OptionalService<IRemoteLayer>(locator)), _popups(OptionalService<IBasicPopupManager>(locator))
{}

bool MobileMessageResponseCommand::IsOpenableUpdateLink(std::string_view link)
{
    static constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    return std::ranges::any_of(schemes, [link](std::string_view scheme) {
        return link.size() > scheme.size() && Runtime::ToLower(link.substr(0, scheme.size())) == scheme;
    });
}

void MobileMessageResponseCommand::ExecuteCommand(MobileMessageResponse& reply)
{
    if (_popups) {
        std::string link = reply.ButtonLink.value_or("");
        // The action holds its own copy of the link, because the button can be pressed long after
        // this reply is gone. The link is checked at the press, so a refused one still leaves the
        // popup on screen.
        BasicPopupButton button{.Type = PopupButtonType::GreenWithText,
                                .ButtonText = Util::Localized("forced_update_popup_button"),
                                .ButtonAction =
                                    [link] {
                                        if (link.empty())
                                            return;
                                        if (!IsOpenableUpdateLink(link)) {
                                            Logger::Warn("[MobileMessageResponseCommand] ignored an update link "
                                                         "that is no web or store address");
                                            return;
                                        }
                                        Platform::OpenUrl(link);
                                    },
                                .IsDisposableOnAction = false};
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("forced_update_text"))
                                      .SetRightButton(std::move(button))
                                      .WithOnTop()
                                      .WithBackground()
                                      .Build(),
                                  false);
    }
    // The disconnect does not depend on the popup: it also happens when there is no popup manager.
    if (_remoteLayer)
        _remoteLayer->Disconnect(true);
}

LegalResponseCommand::LegalResponseCommand(const ServiceLocatorPtr& locator) :
    _legal(RequireService<TosPpModel>(locator, "the legal model"))
{}

void LegalResponseCommand::ExecuteCommand(LegalResponse& reply)
{
    // Any code other than Ok counts as not confirmed. The refusal that stands in for an unreadable
    // answer comes through here as well, so the model is told in both cases.
    _legal->Confirmed(reply.ErrorCode == ServerError::Ok);
}

MaintenanceResponseCommand::MaintenanceResponseCommand(const ServiceLocatorPtr& locator) :
    _maintenance(RequireService<ServerMaintenanceModel>(locator, "the maintenance model"))
{}

void MaintenanceResponseCommand::ExecuteCommand(MaintenanceResponse& reply)
{
    // The delay is limited before it reaches the date arithmetic, so an extreme value cannot push
    // the date far out. The bound is 366 * 24 * 60 * 60 = 31622400 seconds, so 40000000 becomes
    // 31622400. Negative delays are kept within the same bound: -60 gives a moment one minute ago.
    const std::int64_t seconds =
        std::clamp<std::int64_t>(reply.RemainingTimeForUpdate, -LongestNoticeSeconds, LongestNoticeSeconds);
    _maintenance->SetMaintenance(DateTime::Now().AddSeconds(static_cast<double>(seconds)));
}

ServerRestartResponseCommand::ServerRestartResponseCommand(const ServiceLocatorPtr& locator) :
    _restart(RequireService<ServerRestartModel>(locator, "the restart model"))
{}

void ServerRestartResponseCommand::ExecuteCommand(ServerRestartResponse& reply)
{
    _restart->SetData(reply.PopupLoadingBarTime, reply.RemainingTimeForUpdate);
}

AutoFeedbackResponseCommand::AutoFeedbackResponseCommand(const ServiceLocatorPtr& locator) :
    _feedback(RequireService<FeedbackModel>(locator, "the feedback model"))
{
    FeedbackServices services = FeedbackServices::FromLocator(*locator);
    // A missing web service is reported when the handler is built, not at the first feedback
    // request. The test has to precede the std::move below, which gives the services away.
    if (!services.Web)
        throw MissingServiceException("A reply handler needs the web service.");
    _feedbackEvent = New<FeedbackEvent>(std::move(services), true, true);
}

void AutoFeedbackResponseCommand::ExecuteCommand(AutoFeedbackResponse&)
{
    // The model is filled before the event runs. The same fixed text serves as both address and
    // message, and a repeated request writes these values again before it reuses the event.
    _feedback->Origin = Origin;
    _feedback->SetEmailAndMessage(std::string(Text), std::string(Text), true);
    _feedbackEvent->Execute();
}

} // namespace Quadrel::Core
