#include "JourneyTest.h"

#include <QQuickItem>

#include <algorithm>
#include <cstdio>

using Runtime::TimeSpan;

// A new player in a region with the video-privacy dialog and an age gate: consent, a too-young answer and its wait,
// then an answer old enough and the terms once more, and only then the game server.
TEST_F(JourneyTest, ANewPlayerConsentsWaitsOutATooYoungAnswerAndPlaysOnceOldEnough)
{
    Maker().SetAssignment("vppa_dialog_trigger", {"on", {{"ShowDialog", "true"}}});
    // The two ranges become rangeButton0 (up to 12) and rangeButton1 (13 and up), so with a
    // min_age of 13 the first is refused and the second passes.
    Maker().SetAssignment("regional_age_gate", {"gated",
                                                {{"min_age", "13"},
                                                 {"show", "true"},
                                                 {"cooldown", "5"},
                                                 {"ranges", "[[null,12],[13,null]]"},
                                                 {"version", "1"},
                                                 {"type", "range"}}});
    Launch();
    Tap("acceptButton");
    Tap("guestButton");

    // The title's text is compared because acceptButton also belongs to the terms just accepted:
    // the next tap must meet this dialog.
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* title = Shown("titleText");
        return title && title->property("text").toString() == "QUADREL";
    })) << "the video-privacy dialog never showed"
        << Keep("video-privacy");
    Tap("acceptButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("rangeButton1") != nullptr; })) << "no age gate" << Keep("age-gate");
    EXPECT_EQ(Shown("rangeButton2"), nullptr) << "a button without a range is offered";

    Tap("rangeButton0");
    Tap("approveButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("countdownText") != nullptr; })) << Keep("waiting");
    EXPECT_EQ(PlayerUid(), 0) << "a too-young player reached the game server";
    // Seven seconds outlast the gate's cooldown of 5, so the update button can lead back to the
    // ranges.
    Wait(TimeSpan::FromSeconds(7));
    Tap("updateButton");
    Tap("rangeButton1");
    Tap("approveButton");
    // The terms are accepted anew after the gate; then the sign-in goes on.
    Tap("acceptButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << "the approved player never signed in" << Keep("in");
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
}

// The age range that a player chose goes with every later request for the experiments, from the next start on.
TEST_F(JourneyTest, TheChosenAgeRangeGoesWithTheExperimentsRequestsOfTheNextStart)
{
    Maker().SetAssignment("regional_age_gate", {"gated",
                                                {{"min_age", "13"},
                                                 {"show", "true"},
                                                 {"cooldown", "5"},
                                                 {"ranges", "[[null,12],[13,null]]"},
                                                 {"version", "1"},
                                                 {"type", "range"}}});
    Launch();
    Tap("acceptButton");
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("rangeButton1") != nullptr; })) << "no age gate" << Keep("age-gate");
    Tap("rangeButton1");
    Tap("approveButton");
    Tap("acceptButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
    Quit();
    // Without this wait, the check after the relaunch could pass at once on the sign-in of the
    // first run.
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));

    // Requests of the first start are dropped, as they could predate the choice of a range.
    Maker().Received().Clear();
    Launch();
    // The restart may sign the player in by itself or stop at the guest button; both ways go on to
    // the main screen.
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0 || Shown("guestButton"); })) << Keep("again");
    if (PlayerUid() == 0)
        Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("again-main");
    std::vector<std::string> bodies;
    for (const auto& request : Maker().Received().Matching("optimize/v3/assignments"))
        bodies.push_back(request.Body);
    ASSERT_FALSE(bodies.empty()) << "no experiments were asked for";
    for (const std::string& body : bodies)
        if (const auto attributes = body.find("\"attributes\""); attributes != std::string::npos)
            std::printf("assignments request: %s\n", body.substr(attributes, 400).c_str());
    // The first search also matches an empty value, so the second rules it out: a body with "12"
    // counts, one with "" does not. One such body is enough.
    EXPECT_TRUE(std::ranges::any_of(bodies, [](const std::string& body) {
        return body.find("\"request.custom.max_DOB\":\"") != std::string::npos &&
               body.find("\"request.custom.max_DOB\":\"\"") == std::string::npos;
    }));
}
