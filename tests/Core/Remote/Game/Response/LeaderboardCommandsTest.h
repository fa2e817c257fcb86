/*
 * Extends the handler fixture with the leaderboard models and a log of category updates, so a test
 * can send a list through Receive and compare both the players and the order of updates.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class LeaderboardCommandsTest : public HandlerTest
{
protected:
    LeaderboardCommandsTest()
    {
        Services->Add<LeaderboardCategories>(Categories);
        Services->Add<Top25Model>(ThisWeek);
        Services->Add<PreviousTop25Model>(LastWeek);
        // Subscribed before any message is sent, so Updated holds one entry per update, repeats
        // included.
        Categories->OnCategoryUpdated.AddForEventLifetime(
            [this](const std::shared_ptr<LeaderboardCategory>& category) { Updated.push_back(category->Type()); });
    }

    // Joins name and rank for short comparisons: Ada at rank 1 reads "Ada#1". The players stay in
    // the order the category holds them.
    std::vector<std::string> Names(LeaderboardType type) const
    {
        std::vector<std::string> names;
        for (const LeaderboardPlayer& player : Categories->GetCategory(type)->Players())
            names.push_back(Format("{0}#{1}", player.Name, player.Rank));
        return names;
    }

    std::shared_ptr<LeaderboardCategories> Categories = New<LeaderboardCategories>();
    std::shared_ptr<Top25Model> ThisWeek = New<Top25Model>();
    std::shared_ptr<PreviousTop25Model> LastWeek = New<PreviousTop25Model>();
    std::vector<LeaderboardType> Updated;
};

} // namespace Quadrel::Core::Testing
