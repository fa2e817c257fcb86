#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFacebookService;

/// Refills one chip leaderboard of the menu with the players of a reply, in their order, and marks it fresh.
class LeaderboardFiller
{
public:
    LeaderboardFiller(const ServiceLocatorPtr& locator, LeaderboardType type);

    void Fill(const IResponse& reply, const std::optional<std::vector<LeaderboardResponseEntry>>& players) const;

private:
    LeaderboardType _type;
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<LeaderboardCategories> _categories;
};

/// Leaderboard: the overall chip list.
class LeaderboardResponseCommand final : public AbstractResponseCommand<LeaderboardResponse>
{
public:
    explicit LeaderboardResponseCommand(const ServiceLocatorPtr& locator) : _filler(locator, LeaderboardType::Top25) {}

protected:
    void ExecuteCommand(LeaderboardResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    LeaderboardFiller _filler;
};

/// LeaderboardDaily: the daily chip list.
class LeaderboardDailyResponseCommand final : public AbstractResponseCommand<LeaderboardDailyResponse>
{
public:
    explicit LeaderboardDailyResponseCommand(const ServiceLocatorPtr& locator) :
        _filler(locator, LeaderboardType::Daily)
    {}

protected:
    void ExecuteCommand(LeaderboardDailyResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    LeaderboardFiller _filler;
};

/// UsersInRoom: the users of the room, by rank.
class UsersInRoomResponseCommand final : public AbstractResponseCommand<UsersInRoomResponse>
{
public:
    explicit UsersInRoomResponseCommand(const ServiceLocatorPtr& locator) : _filler(locator, LeaderboardType::Room) {}

protected:
    void ExecuteCommand(UsersInRoomResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    LeaderboardFiller _filler;
};

/// Hands the three weekly lists of a reply, with their pictures, to one week's model. A reply that lacks a list
/// leaves the model as it was.
class WeeklyListsWriter
{
public:
    WeeklyListsWriter(std::shared_ptr<WeeklyTop25Model> model, std::shared_ptr<IFacebookService> pictures);

    void Write(WeeklyTop25Response& reply) const;

private:
    std::shared_ptr<WeeklyTop25Model> _model;
    std::shared_ptr<IFacebookService> _pictures;
};

/// WeeklyLeaderboard: this week's lists.
class Top25WeeklyResponseCommand final : public AbstractResponseCommand<WeeklyTop25Response>
{
public:
    explicit Top25WeeklyResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(WeeklyTop25Response& reply) override { _writer.Write(reply); }

private:
    WeeklyListsWriter _writer;
};

/// PreviousWeekLeaderboard: last week's lists.
class Top25LastWinnersResponseCommand final : public AbstractResponseCommand<Top25LastWinnersResponse>
{
public:
    explicit Top25LastWinnersResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(Top25LastWinnersResponse& reply) override { _writer.Write(reply); }

private:
    WeeklyListsWriter _writer;
};

} // namespace Quadrel::Core
