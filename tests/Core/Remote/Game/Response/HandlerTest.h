/*
 * Gives the response handler tests their fixture and the fakes that note down what handlers
 * report. A test hands server text to Receive, which picks the handler by the message id, runs it
 * against the service locator and so changes the models and fakes kept as fixture members; the
 * test then reads those same members. The constructor has to fill the locator and the table of
 * makers before the first Receive. GoogleTest builds a new fixture for each test, so models, fakes
 * and handlers start afresh every time, while within one test they carry their state from message
 * to message.
 */
#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/GameResponseFactory.h"
#include "Core/Remote/Game/MenuResponseFactory.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// Writes down the experience the handlers report for the user.
class RecordingLevelService final : public ILevelService
{
public:
    // Serves both lists below, so the first field changes its meaning: in LevelUps it holds the
    // prize. OnLevelUpdated(500, 3, "Pro", ...) is stored as TotalExp 500, Level 3, LevelName
    // "Pro".
    struct Update
    {
        std::int64_t TotalExp = 0;
        std::int32_t Level = 0;
        std::string LevelName;
    };

    // Both events are here for subscribers to attach to; the recording methods do not raise them,
    // so a handler's report shows up in the lists and not as an event.
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string>& OnExperienceUpdate() override
    {
        return _onExperienceUpdate;
    }
    Event<std::int32_t, std::int32_t, std::int64_t>& OnLevelUp() override { return _onLevelUp; }
    // Keeps the total, the level and its name; the unnamed arguments are dropped, so a test cannot
    // check them through this fake.
    void UpdateExperience(std::int64_t totalExp, std::int32_t level, std::int32_t, std::int64_t, std::string levelName,
                          std::int64_t) override
    {
        Updates.push_back({totalExp, level, std::move(levelName)});
    }
    void OnLevelUpdated(std::int64_t prize, std::int32_t newLevel, std::string newLevelName, std::int64_t, std::int64_t,
                        std::int32_t) override
    {
        LevelUps.push_back({prize, newLevel, std::move(newLevelName)});
    }
    // Depends on the recorded list alone. ClearLevelUpHistory does nothing here, so after one
    // level-up this stays true until a test empties LevelUps itself.
    bool HasLeveledUp() const override { return !LevelUps.empty(); }
    void ClearGainedExperienceHistory() override {}
    void ClearLevelUpHistory() override {}
    // Returns false without touching the output arguments, so a caller must not read them
    // afterwards.
    bool TryGetExperienceDelta(ExperienceHistory&, ExperienceHistory&, std::int64_t&) const override { return false; }

    std::vector<Update> Updates;
    std::vector<Update> LevelUps;

private:
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string> _onExperienceUpdate;
    Event<std::int32_t, std::int32_t, std::int64_t> _onLevelUp;
};

// Reduces an event to its counter name, in the order of the calls; other data of the event cannot
// be checked here.
class RecordingTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Counters.push_back(event.Counter); }

    std::vector<std::string> Counters;
};

/// Writes down what the chest is told, one line each.
class RecordingTimeBonus final : public ITimeBonusManager
{
public:
    // Only the number of phases is written, not their content. Two phases, 30 remaining, a reward
    // of 500 and no cooldown become "state phases=2 remaining=30 reward=500 cooldown=no". Tests
    // compare such lines as text, so changing the wording breaks them.
    void SetTimeBonusData(std::vector<TimeBonusPhase> phases, int remaining, std::int64_t reward,
                          bool isCoolDown) override
    {
        Calls.push_back(Format("state phases={0} remaining={1} reward={2} cooldown={3}", phases.size(), remaining,
                               reward, isCoolDown ? "yes" : "no"));
    }
    // Claim(250, true, 60) is written as "claim 250 cooldown=yes 60"; the last number has no
    // label.
    void Claim(std::int64_t chips, bool isCoolDown, int remaining) override
    {
        Calls.push_back(Format("claim {0} cooldown={1} {2}", chips, isCoolDown ? "yes" : "no", remaining));
    }
    void SetCoolDown() override { Calls.push_back("stop"); }
    // The returned task is already complete, so a caller that awaits it goes on at once. The
    // callback is dropped and not called.
    Task<> CreateTimeBonus(Handle<IContext>, Platform::Vector3, std::function<void()>) override
    {
        return Task<>::Completed();
    }
    void DestroyView() override {}
    void OnClick() override {}
    void SetParticleTargetPosition(Platform::Vector3) override {}
    void HideView() override {}

    std::vector<std::string> Calls;
};

// Shares ownership of each model, so a test can still read a popup, or act on it, after the
// handler has returned.
class RecordingPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Popups.push_back(std::move(model)); }
    void Dispose() override {}

    std::vector<std::shared_ptr<BasicPopupModel>> Popups;
};

// Records sound effects only, in playing order; music calls and stops leave no trace.
class RecordingAudio final : public IAudioController
{
public:
    void PlayMusic(AudioClipType, float) override {}
    void PlaySfx(AudioClipType clip, float, double) override { Played.push_back(clip); }
    void StopMusic() override {}
    void StopSfx(AudioClipType) override {}

    std::vector<AudioClipType> Played;
};

/// The real handlers of the common and table factories over the real models, fed with server text one message at
/// a time, as the message layer hands it over. The signed-in user is 1001.
class HandlerTest : public ::testing::Test
{
protected:
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

    HandlerTest()
    {
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before "en" is selected below.
        std::filesystem::create_directories(_texts.Path() / "en");
        std::ofstream(_texts.Path() / "en" / "Table.json")
            << R"({"banned_info_chat_disabled": "You cannot chat", "chat_system_message": "Table"})";
        _localization->SetCurrentLanguageCode("en");
        Platform::Provide<Platform::Localization>(_localization);
        // Must stay the same user as the 1001 that SitAtTable puts at seat 0, here as text and
        // there as a number.
        User->UserId = "1001";
        User->SetChips(10'000);
        Services->Add<ActiveGameModel>(Game);
        Services->Add<UserModel>(User);
        Services->Add<GameChatMessages>(Chat);
        Services->Add<SettingsModel>(Settings);
        Services->Add<IRequestService>(Requests);
        Services->Add<ILevelService>(Level);
        // Built on the fixture's own Prefs and User, so what the session does to them is visible
        // to the test.
        Services->Add<ISessionService>(New<SessionService>(Prefs, User));
        Services->Add<IFacebookService>(New<FacebookService>(
            New<ScriptedSocialNetworkSdk>(), Prefs, FacebookService::Options{"https://graph.test", "app", "token"}));
        Services->Add<IAudioController>(Audio);
        Services->Add<IRoomsService>(Rooms);
        Services->Add<CurrentRoomModel>(CurrentRoom);
        Services->Add<IPrefs>(Prefs);
        Services->Add<UserBannedData>(Ban);
        Services->Add<TosPpModel>(Legal);
        Services->Add<IFriendsManager>(Friends);
        Services->Add<ITrackService>(Tracking);
        Services->Add<ITimeBonusManager>(TimeBonus);
        Services->Add<IBasicPopupManager>(Popups);
        // The loop variable is a copy because elements of an initializer list are const, while
        // merge moves entries out of its source. An id that is already present is kept, so the
        // common table wins over the menu table, and that one over the game table.
        for (auto table : {CommonResponseFactory::PrepareCommandMap(), MenuResponseFactory::PrepareCommandMap(),
                           GameResponseFactory::PrepareCommandMap()})
            _makers.merge(table);
    }

    /// Applies one text through the handler of its id, made once as its factory would; false when the text was
    /// not applied.
    bool Receive(std::string_view text)
    {
        const int id = ResponseFactory::GetCommandId(text);
        // For a new id the lookup inserts an empty pointer, which the maker then fills; later
        // messages with that id reach the same handler. An id that none of the merged tables knows
        // makes at() throw, which fails the test.
        auto& handler = _handlers[id];
        if (!handler)
            handler = _makers.at(id)(Services);
        // A null result is the handler's way of saying that the text was not applied.
        return handler->ExecuteCommand(text) != nullptr;
    }

    /// Seats players at a plain table of `seats` with the user at seat 0, as the table entry does.
    void SitAtTable(int seats, std::int64_t gameCost = 100)
    {
        std::vector<TablePlayerPtr> players;
        for (int seat = 0; seat < seats; ++seat) {
            auto player = std::make_shared<TablePlayer>();
            // The others get negative ids: four seats hold 1001, -1, -2 and -3, named Me, Bot1,
            // Bot2 and Bot3.
            player->UserId = seat == 0 ? 1001 : -seat;
            player->UserName = seat == 0 ? "Me" : Format("Bot{0}", seat);
            player->Chips = 5'000;
            player->Position = seat;
            player->TotalExperience = 40;
            players.push_back(player);
        }
        // The table's size, cost and own seat are set before the players go in, so anything that
        // reacts to the seating already finds them.
        Game->MaxPlayerCount = seats;
        Game->GameCost = gameCost;
        Game->CurrentTableId = 1;
        Game->MyPosition = 0;
        Game->InitPlayers(players);
    }

    // Members are initialized in the order of their declaration, so each one has to stand above
    // those that take it: this one above Services, Prefs above Settings, Requests and User above
    // Rooms.
    std::shared_ptr<Master> MasterLocator = New<Master>();
    // The locator handed to the handlers, bound to the Master context on top of MasterLocator. The
    // constructor registers everything through it.
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<GameChatMessages> Chat = New<GameChatMessages>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(Prefs, "en");
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordingLevelService> Level = New<RecordingLevelService>();
    std::shared_ptr<RecordingAudio> Audio = New<RecordingAudio>();
    // The real service with two of its dependencies left null, so tests can use only those paths
    // that do without them.
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, nullptr, nullptr, User);
    std::shared_ptr<CurrentRoomModel> CurrentRoom = New<CurrentRoomModel>();
    std::shared_ptr<UserBannedData> Ban = New<UserBannedData>();
    std::shared_ptr<TosPpModel> Legal = New<TosPpModel>();
    // Only the preferences and the requests are supplied; the other fields of Services keep their
    // defaults.
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = Prefs, .Requests = Requests});
    std::shared_ptr<RecordingTracking> Tracking = New<RecordingTracking>();
    std::shared_ptr<RecordingTimeBonus> TimeBonus = New<RecordingTimeBonus>();
    std::shared_ptr<RecordingPopups> Popups = New<RecordingPopups>();

private:
    // Stands before _localization, which takes its path, and is therefore also destroyed after it.
    TemporaryFolder _texts;
    std::shared_ptr<Platform::Localization> _localization = std::make_shared<Platform::Localization>(_texts.Path());
    ResponseCommandMap _makers;
    // Declared last and so destroyed first, while the fixture still holds the services the
    // handlers were made with.
    std::map<int, std::shared_ptr<IResponseCommand>> _handlers;
};

} // namespace Quadrel::Core::Testing
