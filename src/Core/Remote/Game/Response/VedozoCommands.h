#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class ILevelService;
class ILoadingController;
class ISessionService;
class ITrackService;
class IVedozoService;
class UserModel;

// The tournament's messages. None keeps state: each hands what it reads to the tournament service, whose events
// the tournament screens follow. A run that lacks what must be there changes nothing.

/// The run of a message, or null (with the log line) when it does not read; such a run is not applied.
/// `purchasedOptionsRequired` is false only for the status message, whose run may come without them.
std::optional<VedozoUser> ReadRun(const Platform::JsonValue& userData, bool purchasedOptionsRequired = true);

/// Hands the run of a message to the tournament service; false, with nothing applied, when it does not read.
bool ApplyVedozoUserData(IVedozoService& vedozo, const Platform::JsonValue& userData);

/// VedozoEnter: the lobby entry: the run, then the race, then the join click's event.
class VedozoEnterResponseCommand final : public AbstractResponseCommand<VedozoEnterResponse>
{
public:
    explicit VedozoEnterResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoEnterResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

/// VedozoStart: the run after paying the entry fee; a refusal the lobby must show is announced.
class VedozoStartResponseCommand final : public AbstractResponseCommand<VedozoStartResponse>
{
public:
    explicit VedozoStartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoStartResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoLobbyLeave: the user left the tournament lobby.
class VedozoLobbyLeaveResponseCommand final : public AbstractResponseCommand<VedozoLobbyLeaveResponse>
{
public:
    explicit VedozoLobbyLeaveResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoLobbyLeaveResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ISessionService> _session;
};

/// VedozoStartAnnouncement and VedozoEndAnnouncement: the race opens or closes, with the seconds until the next change.
template <class TReply, bool IsOpening>
class VedozoAnnouncementResponseCommand final : public AbstractResponseCommand<TReply>
{
public:
    explicit VedozoAnnouncementResponseCommand(const ServiceLocatorPtr& locator) :
        _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
    {}

protected:
    void ExecuteCommand(TReply& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

using VedozoStartAnnouncementResponseCommand = VedozoAnnouncementResponseCommand<VedozoStartAnnouncementResponse, true>;
using VedozoEndAnnouncementResponseCommand = VedozoAnnouncementResponseCommand<VedozoEndAnnouncementResponse, false>;

/// VedozoUserStatus: the run, with rewards not yet collected; a run waiting for its final prize is announced.
class VedozoUserUpdatedStatusResponseCommand final : public AbstractResponseCommand<VedozoUserUpdatedStatusResponse>
{
public:
    explicit VedozoUserUpdatedStatusResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoUserUpdatedStatusResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoAnnouncementStatistics: the user's counters.
class VedozoAnnouncementStatisticsResponseCommand final
    : public AbstractResponseCommand<VedozoAnnouncementStatisticsResponse>
{
public:
    explicit VedozoAnnouncementStatisticsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoAnnouncementStatisticsResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoMatchMake: match making started, or refused (the lobby's overlay goes).
class VedozoMatchMakeCommand final : public AbstractResponseCommand<VedozoMatchMakeResponse>
{
public:
    explicit VedozoMatchMakeCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ILoadingController> _loading;
};

/// VedozoMatchMakeResult: an opponent, or match making ended without one.
class VedozoMatchMakeResultCommand final : public AbstractResponseCommand<VedozoMatchMakeResultResponse>
{
public:
    explicit VedozoMatchMakeResultCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeResultResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoMatchMakeCancel.
class VedozoMatchMakeCancelCommand final : public AbstractResponseCommand<VedozoMatchMakeCancelResponse>
{
public:
    explicit VedozoMatchMakeCancelCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeCancelResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoMatchMakeTimeout.
class VedozoMatchMakeTimeoutCommand final : public AbstractResponseCommand<VedozoMatchMakeTimeoutResponse>
{
public:
    explicit VedozoMatchMakeTimeoutCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeTimeoutResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoRetry, VedozoRetryCancel, VedozoBuyOptionsCancel, VedozoMiniPrize and VedozoFinalPrize: a decision of the run,
/// applied when the server accepted it.
template <class TReply> class VedozoRunDecisionCommand final : public AbstractResponseCommand<TReply>
{
public:
    explicit VedozoRunDecisionCommand(const ServiceLocatorPtr& locator) :
        _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
    {}

protected:
    void ExecuteCommand(TReply& reply) override
    {
        if (reply.ErrorCode == 0)
            ApplyVedozoUserData(*_vedozo, reply.UserData);
    }

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

using VedozoRetryResponseCommand = VedozoRunDecisionCommand<VedozoRetryResponse>;
using VedozoRetryCancelResponseCommand = VedozoRunDecisionCommand<VedozoRetryCancelResponse>;
using VedozoBuyOptionsCancelResponseCommand = VedozoRunDecisionCommand<VedozoBuyOptionsCancelResponse>;
using VedozoMiniPrizeResponseCommand = VedozoRunDecisionCommand<VedozoMiniPrizeResponse>;
using VedozoFinalPrizeResponseCommand = VedozoRunDecisionCommand<VedozoFinalPrizeResponse>;

/// VedozoBuyOptions: an option bought, or its refusal.
class VedozoBuyOptionsResponseCommand final : public AbstractResponseCommand<VedozoBuyOptionsResponse>
{
public:
    explicit VedozoBuyOptionsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoBuyOptionsResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

/// VedozoGameResult: the end of a tournament game: the run, the seats' experience, the table's end and the
/// tournament's.
class VedozoGameResultResponseCommand final : public AbstractResponseCommand<VedozoGameResultResponse>
{
public:
    explicit VedozoGameResultResponseCommand(const ServiceLocatorPtr& locator);

    void SendGameEndTrack(const VedozoGameResultResponse& reply) const;

protected:
    void ExecuteCommand(VedozoGameResultResponse& reply) override;

private:
    /// Steps 3 to 6: the seats' pictures and experience, and the user's; the winner seat, or null.
    TablePlayerPtr ApplySeats(const VedozoGameResultResponse& reply) const;

    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
