#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class ILevelService;
class ITrackService;
class IVedozoService;
class UserModel;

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
