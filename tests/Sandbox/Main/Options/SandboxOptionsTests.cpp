/*
 * Feeds argument lists, without a program name in front, to ParseOptions and checks what comes
 * back. A good list gives a result that tests true and can be dereferenced; a bad one gives an
 * empty result and leaves a reason in the string passed as second argument. A long mixed command
 * line, the repeated --offer option and a table of refused lists are covered in turn.
 */
#include "sandbox/Main/Options/SandboxOptions.h"

#include <gtest/gtest.h>

using namespace Sandbox;

namespace {

TEST(SandboxOptions, ReadsEveryOption)
{
    std::string error;
    // Bare switches such as --tls stand between options that take a value, so a switch that
    // swallowed the next word would upset what follows it.
    const auto options = ParseOptions({"--data-dir",
                                       "/tmp/d",
                                       "--settings-out",
                                       "s.json",
                                       "--seed",
                                       "9",
                                       "--web-port",
                                       "8080",
                                       "--game-port",
                                       "7000",
                                       "--tls",
                                       "--announce-build",
                                       "130",
                                       "--force-update",
                                       "--experiment",
                                       "vedozo_experiment=on,EntryFeeType=T",
                                       "--experiment",
                                       "regional_age_gate=gated,ranges=[[null,12],[13,null]],show=true",
                                       "--privacy-status",
                                       "2",
                                       "--maintenance-in",
                                       "600",
                                       "--restart-in",
                                       "90",
                                       "--demand-update",
                                       "--ban-notice",
                                       "85",
                                       "--ask-feedback",
                                       "--legal-updated",
                                       "privacy",
                                       "--daily-bonus-ready",
                                       "--bonus-chip-offer",
                                       "--spin-waiting",
                                       "--double-spins",
                                       "--turn-seconds",
                                       "90"},
                                      error);
    // Ends the test on a refusal, because the lines below dereference the result; the parser's
    // reason is printed with the failure.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->DataFolder, "/tmp/d");
    EXPECT_EQ(options->SettingsOut, "s.json");
    EXPECT_EQ(options->Seed, 9u);
    EXPECT_EQ(options->WebPort, 8080);
    // Nothing in the list sets this port, so 0 is how an unset one reads.
    EXPECT_EQ(options->MakerPort, 0);
    EXPECT_EQ(options->GamePort, 7000);
    EXPECT_EQ(options->TurnSeconds, 90);
    EXPECT_TRUE(options->Tls);
    EXPECT_EQ(options->AnnouncedBuild, 130);
    EXPECT_TRUE(options->ForcedUpdate);
    EXPECT_EQ(options->PrivacyStatus, 2);
    EXPECT_EQ(options->MaintenanceInSeconds, 600);
    EXPECT_EQ(options->RestartInSeconds, 90);
    EXPECT_TRUE(options->DemandUpdate);
    EXPECT_EQ(options->BanStatus, 85);
    EXPECT_TRUE(options->AskFeedback);
    // The word after --legal-updated picks the flag to raise: privacy leaves this one down.
    EXPECT_FALSE(options->TermsUpdated);
    EXPECT_TRUE(options->PrivacyUpdated);
    EXPECT_TRUE(options->DailyBonusReady && options->BonusChipOffer && options->SpinWaiting && options->DoubleSpins);
    ASSERT_EQ(options->Experiments.size(), 2u);
    // Commas inside brackets belong to the value. Cutting at every comma would break
    // ranges=[[null,12],[13,null]] into four pieces, three of them without an equals sign.
    EXPECT_EQ(options->Experiments[1].second.Variables, (std::vector<std::pair<std::string, std::string>>{
                                                            {"ranges", "[[null,12],[13,null]]"}, {"show", "true"}}));
    EXPECT_EQ(options->Experiments[0].first, "vedozo_experiment");
    // The first pair of an --experiment value gives the name and the variant; the pairs after it
    // become variables.
    EXPECT_EQ(options->Experiments[0].second.Variant, "on");
    EXPECT_EQ(options->Experiments[0].second.Variables,
              (std::vector<std::pair<std::string, std::string>>{{"EntryFeeType", "T"}}));
}

// --offer may be repeated, and each use adds to the earlier ones instead of replacing them.
TEST(SandboxOptions, EachOfferIsSwitchedOnByItsOwnWord)
{
    std::string error;
    const auto options = ParseOptions(
        {"--offer", "special", "--offer", "chip-offer", "--offer", "gift=25000", "--offer", "wall-promotion=chip:3"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->Offers.SpecialOffer);
    EXPECT_TRUE(options->Offers.ChipOfferForEveryone);
    EXPECT_EQ(options->Offers.PersonalGift, 25'000);
    EXPECT_EQ(options->Offers.WallPromotionCurrency, "chip");
    EXPECT_EQ(options->Offers.WallPromotionMultiplier, 3);
}

TEST(SandboxOptions, RefusesWhatMakesNoSense)
{
    // The limits show in pairs with the accepted values above: 70000 is past the highest port,
    // 65535, turn seconds fail at 0 and at 601 where 90 passes, and a multiplier of 1 is refused
    // where 3 is taken. In =on the name is empty.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--bogus"},
             {"--seed"},
             {"--web-port", "http"},
             {"--web-port", "70000"},
             {"--announce-build", "0"},
             {"--restart-in", "-5"},
             {"--turn-seconds", "0"},
             {"--turn-seconds", "601"},
             {"--experiment", "no-variant"},
             {"--experiment", "=on"},
             {"--experiment", "name=on,novalue"},
             {"--legal-updated", "both"},
             {"--offer", "everything"},
             {"--offer", "gift=0"},
             {"--offer", "wall-promotion=gems:3"},
             {"--offer", "wall-promotion=chip:1"},
         }) {
        // Fresh for each list, so that text left by an earlier refusal cannot satisfy the check on
        // error below.
        std::string error;
        EXPECT_FALSE(ParseOptions(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

} // namespace
