/*
 * Sets up tests that send Vedozo messages and read back, in order, what a real VedozoService
 * announced. The constructor registers the service and a counting loading screen in Services and
 * subscribes to the service's events. Each subscription turns its event into one line of Calls. A
 * test sends its messages and then compares the lines that Take hands over.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

// Counts the calls to Hide and ignores the rest, so IsActive stays false even after Show.
class CountingLoading final : public ILoadingController
{
public:
    void Show() override {}
    void Hide() override { ++Hidden; }
    bool IsActive() const override { return false; }
    void ShowWithTimeout(int, std::function<void()>) override {}

    int Hidden = 0;
};

// Goes into the messages as a Format argument, so its braces are single, unlike the doubled ones
// in the format strings around it.
constexpr std::string_view AcceptedRun = R"({"status":1,"life":2,"step":3,"purchasedOptions":{}})";

class VedozoCommandsTest : public HandlerTest
{
protected:
    VedozoCommandsTest()
    {
        Services->Add<IVedozoService>(Vedozo);
        Services->Add<ILoadingController>(Loading);
        // The status is read back from the service, so a line such as "run 1" also shows that the
        // run was stored before it was announced.
        Vedozo->OnUserDataUpdated().AddForEventLifetime(
            [this] { Calls.push_back(Format("run {0}", static_cast<int>(Vedozo->VedozoUserStatus()))); });
        Vedozo->OnLobbyStateChanged().AddForEventLifetime(
            [this](bool open) { Calls.push_back(open ? "lobby open" : "lobby closed"); });
        Vedozo->OnVedozoSummaryChanged().AddForEventLifetime([this](bool open, std::int64_t remaining) {
            Calls.push_back(Format("summary {0} {1}", open ? "open" : "closed", remaining));
        });
        Vedozo->OnVedozoStartResponseError().AddForEventLifetime([this] { Calls.push_back("start error"); });
        Vedozo->OnFinalPrizeWaitingForClaim().AddForEventLifetime([this] { Calls.push_back("final prize waiting"); });
        Vedozo->OnUnclaimedRewardsAvailable().AddForEventLifetime([this] { Calls.push_back("unclaimed"); });
        Vedozo->OnMatchMakeStarted().AddForEventLifetime([this] { Calls.push_back("match started"); });
        Vedozo->OnMatchMakeCancelled().AddForEventLifetime([this] { Calls.push_back("match cancelled"); });
        Vedozo->OnMatchMakeTimeout().AddForEventLifetime([this] { Calls.push_back("match timed out"); });
        Vedozo->OnOpponentFound().AddForEventLifetime([this](std::int64_t uid, const std::string& name) {
            Calls.push_back(Format("opponent {0} {1}", uid, name));
        });
        Vedozo->OnVedozoLobbyLeave().AddForEventLifetime([this] { Calls.push_back("leave"); });
        Vedozo->OnBuyOptionFailed().AddForEventLifetime(
            [this](const std::string& option) { Calls.push_back("bought failed " + option); });
        Vedozo->OnBuyOptionSucceed().AddForEventLifetime(
            [this](const std::string& option) { Calls.push_back("bought " + option); });
        Vedozo->OnFeelingLuckySucceed().AddForEventLifetime([this](const std::string& option, std::int64_t prize) {
            Calls.push_back(Format("lucky {0} {1}", option, prize));
        });
        // Calls keeps the result and the winner's id; the name and the closing flag are not
        // recorded.
        Vedozo->OnGameEnd().AddForEventLifetime(
            [this](VedozoGameResult::Result result, const std::optional<std::string>&, std::int64_t winner, bool) {
                Calls.push_back(Format("game end {0} winner={1}", static_cast<int>(result), winner));
            });
    }

    // Leaves Calls empty, so the next check sees just what was announced after this one.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    // Requests, Prefs and User belong to HandlerTest, which is constructed before these members.
    // Designated initialisers must follow the order in which Collaborators declares its fields.
    std::shared_ptr<VedozoService> Vedozo = New<VedozoService>(VedozoService::Collaborators{
        .RequestService = Requests, .Prefs = Prefs, .UserModel = User, .TimerManager = New<TimerManager>()});
    std::vector<std::string> Calls;
    std::shared_ptr<CountingLoading> Loading = New<CountingLoading>();
};

} // namespace Quadrel::Core::Testing
