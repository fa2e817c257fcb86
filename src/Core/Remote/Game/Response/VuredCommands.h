#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class ILevelService;
class ISessionService;
class ITrackService;
class IVuredPopupService;
class UserModel;
class VuredModel;

// The handlers of the Vured mode. The lobby's replies write the Vured model, which the lobby follows, and leave
// their refusals to the mode's popups; the end of a hand writes the table model as the ordinary end does.

/// Enters the lobby with the period's tables, or shows why not.
class VuredEnterResponseCommand final : public AbstractResponseCommand<VuredEnterResponse>
{
public:
    explicit VuredEnterResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredEnterResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IVuredPopupService> _popups;
    std::shared_ptr<ITrackService> _tracking;
};

/// Matchmaking runs only after a successful answer; each refusal has its popup.
class VuredPlayNowResponseCommand final : public AbstractResponseCommand<VuredPlayNowResponse>
{
public:
    explicit VuredPlayNowResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredPlayNowResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVuredPopupService> _popups;
};

class VuredCancelPlayNowResponseCommand final : public AbstractResponseCommand<VuredCancelPlayNowResponse>
{
public:
    explicit VuredCancelPlayNowResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredCancelPlayNowResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVuredPopupService> _popups;
};

/// Leaves the mode, whatever the code.
class VuredLeaveResponseCommand final : public AbstractResponseCommand<VuredLeaveResponse>
{
public:
    explicit VuredLeaveResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredLeaveResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<ISessionService> _session;
};

/// Ends a Vured hand: every seat's chip change and experience, the multipliers and the winner.
class VuredGameEndResponseCommand final : public AbstractResponseCommand<VuredGameEndResponse>
{
public:
    explicit VuredGameEndResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredGameEndResponse& reply) override;

private:
    void ApplyExperience(TablePlayer& seat, const Experience& experience, bool isUser);

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IFacebookService> _pictures;
};

/// The Vured tables of a reply as the Vured model keeps them, in order.
std::vector<VuredTableModel> ToVuredTableModels(const std::vector<VuredTables>& tables);

} // namespace Quadrel::Core
