#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

#include <string_view>

namespace Quadrel::Core {

class FeedbackEvent;
class FeedbackModel;
class IBasicPopupManager;
class IRemoteLayer;
class ServerMaintenanceModel;
class ServerRestartModel;
class TosPpModel;
class UserBannedData;

/// A ban notice goes to the ban data; other announcements change nothing.
class AnnouncementResponseCommand final : public AbstractResponseCommand<AnnouncementResponse>
{
public:
    explicit AnnouncementResponseCommand(const ServiceLocatorPtr& locator);

protected:
    /// "value" has a shape per kind: it is read a second time once the kind is known.
    std::shared_ptr<AnnouncementResponse> ParseResponseData(std::string_view text) override;
    void ExecuteCommand(AnnouncementResponse& reply) override;

private:
    std::shared_ptr<UserBannedData> _ban;
};

/// Demands an update: a popup whose button opens the store, then a log-out from the server.
class MobileMessageResponseCommand final : public AbstractResponseCommand<MobileMessageResponse>
{
public:
    explicit MobileMessageResponseCommand(const ServiceLocatorPtr& locator);

    /// The schemes an update button may open. The message may come without TLS, so nothing else is opened.
    static bool IsOpenableUpdateLink(std::string_view link);

protected:
    void ExecuteCommand(MobileMessageResponse& reply) override;

private:
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<IBasicPopupManager> _popups;
};

/// The sign-in's legal step waits for this answer.
class LegalResponseCommand final : public AbstractResponseCommand<LegalResponse>
{
public:
    explicit LegalResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(LegalResponse& reply) override;
    /// An unreadable answer is a refusal, so that the legal step ends.
    std::shared_ptr<LegalResponse> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    std::shared_ptr<TosPpModel> _legal;
};

class MaintenanceResponseCommand final : public AbstractResponseCommand<MaintenanceResponse>
{
public:
    /// Further than any maintenance is announced ahead; longer delays are held to it.
    static constexpr std::int64_t LongestNoticeSeconds = 366LL * 24 * 60 * 60;

    explicit MaintenanceResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(MaintenanceResponse& reply) override;

private:
    std::shared_ptr<ServerMaintenanceModel> _maintenance;
};

class ServerRestartResponseCommand final : public AbstractResponseCommand<ServerRestartResponse>
{
public:
    explicit ServerRestartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(ServerRestartResponse& reply) override;

private:
    std::shared_ptr<ServerRestartModel> _restart;
};

/// Sends an automatic feedback report with the client's logs, whatever the result code. One operation serves every
/// request of the run; each request sends its own report.
class AutoFeedbackResponseCommand final : public AbstractResponseCommand<AutoFeedbackResponse>
{
public:
    static constexpr std::string_view Origin = "auto";
    static constexpr std::string_view Text = "AutoFeedback";

    explicit AutoFeedbackResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AutoFeedbackResponse& reply) override;

private:
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<FeedbackEvent> _feedbackEvent;
};

} // namespace Quadrel::Core
