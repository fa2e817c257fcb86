/*
 * Checks that claiming the reward reports its outcome and hides the loading overlay after success
 * and failure alike. Two claims are started first and answered afterwards, and their events and
 * the overlay calls are compared in order.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/Campaign/JustForYouCampaignClaimEvent.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Runtime/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

// Records the calls as text so that their order can be compared; Show() without a timeout leaves
// no trace.
class CountingOverlay final : public ILoadingController
{
public:
    void Show() override {}
    void Hide() override { Log.push_back("hide"); }
    bool IsActive() const override { return false; }
    void ShowWithTimeout(int timeoutSeconds, std::function<void()>) override
    {
        Log.push_back(Format("show {0}", timeoutSeconds));
    }

    std::vector<std::string> Log;
};

TEST(JustForYouCampaignClaimEventTest, AnEmptyAnswerIsASuccessAndTheOverlayGoesAfterEitherOutcome)
{
    const auto web = New<ScriptedWebService>();
    const auto overlay = New<CountingOverlay>();
    std::vector<std::string> outcomes;
    // The local pointer to each claim is gone before its answer arrives, so the pending claim must
    // stay alive without it for its handlers to run.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto claim = New<JustForYouCampaignClaimEvent>(web, overlay);
        claim->OnSucceeded.AddForEventLifetime([&] { outcomes.push_back("claimed"); });
        claim->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { outcomes.push_back(error->ErrorMessage()); });
        claim->Execute();
    }
    EXPECT_EQ(web->Calls[0].Sent->EndPoint(), "for_you/reward");
    web->AnswerEmpty();
    // The expected message is "offline", the second argument, and not the general first one.
    web->Fail(WebError("Send Request Error.", "offline"));
    EXPECT_THAT(outcomes, ElementsAre("claimed", "offline"));
    EXPECT_THAT(overlay->Log, ElementsAre("show 15", "show 15", "hide", "hide"));
}

} // namespace
} // namespace Quadrel::Core::Testing
