/*
 * Covers the redeeming of partner codes and the fetching of the partner list, with a scripted web
 * service and a recording remote log. VerifyCode turns down a code of the wrong length on the spot
 * and sends the others to the partner's TargetUrl, where they wait until the test answers or fails
 * them. Results come back through the two partner events, which the fixture writes down as short
 * strings. The second fixture runs the list request against the same service, whose known partners
 * are replaced when the reply is accepted.
 */
#include "Core/Model/UserModel.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Core/Service/Partner/PartnerCheckEvent.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

class PartnerServiceTest : public PlatformTest
{
protected:
    PartnerServiceTest()
    {
        // Outcomes start with the partner's name, so a test can check the order of results across
        // partners in one list.
        _partners->OnPartnerCodeSucceed().AddForEventLifetime(
            [this](PartnerType type) { Outcomes.push_back(std::string(EnumName(type)) + " ok"); });
        _partners->OnPartnerCodeFailed().AddForEventLifetime([this](PartnerType type, const ErrorPtr& error) {
            Outcomes.push_back(std::string(EnumName(type)) + " " + error->ErrorMessage());
        });
        // Both partners are known from the start; the addresses double as the endpoints expected
        // in the tests.
        _partners->SetPartners({{.Type = PartnerType::Fizzo, .TargetUrl = "partner/fizzo"},
                                {.Type = PartnerType::Velmora, .TargetUrl = "partner/velmora"}});
    }
    // This body runs before any member is destroyed, so calls still unanswered are released while
    // the service and Outcomes exist. As Outcomes is declared last it would otherwise be the first
    // to go.
    ~PartnerServiceTest() override { _web->Calls.clear(); }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<RecordingRemoteLog> _remoteLog = New<RecordingRemoteLog>("partner_campaign");
    // Declared after the web service and the log that it takes. Localize returns the key behind
    // "text:", so the tests compare text keys and need no language data.
    std::shared_ptr<PartnerService> _partners = New<PartnerService>(
        PartnerService::Services{.Web = _web,
                                 .User = New<UserModel>(),
                                 .RemoteLogger = _remoteLog,
                                 .Salt = "salt1234",
                                 .Localize = [](std::string_view key) { return "text:" + std::string(key); }});
    std::vector<std::string> Outcomes;
};

TEST_F(PartnerServiceTest, OnlyCodesOfTheRightLengthAreSent)
{
    // Fizzo takes eight or ten characters and nothing between: the codes of seven and nine are
    // refused without a request.
    for (const char* code : {"1234567", "12345678", "123456789", "1234567890"})
        _partners->VerifyCode(PartnerType::Fizzo, code);
    for (const char* code : {"12345678901", "1234567890"})
        _partners->VerifyCode(PartnerType::Velmora, code);
    // Six attempts split into three requests and three refusals. The requests are never answered
    // here, so they add nothing to Outcomes.
    ASSERT_EQ(_web->Calls.size(), 3u);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "partner/fizzo");
    EXPECT_EQ(_web->Parameter(0, "fizzo_ticket"), "12345678");
    EXPECT_EQ(_web->Parameter(1, "fizzo_ticket"), "1234567890");
    EXPECT_EQ(_web->Parameter(0, "timestamp"), "<absent>") << "only a code from a link sends its time";
    EXPECT_EQ(_web->Parameter(0, "request_version"), "<absent>");
    // MatchesRegex has to match the whole value, so this means exactly 32 lowercase hex digits.
    // The digits themselves are not compared.
    EXPECT_THAT(_web->Parameter(0, "hash"), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(_web->Calls[2].Sent->EndPoint(), "partner/velmora");
    EXPECT_EQ(Outcomes, (std::vector<std::string>{"Fizzo text:partner_not_acceptable_code",
                                                  "Fizzo text:partner_not_acceptable_code",
                                                  "Velmora text:partner_not_acceptable_code"}));
}

TEST_F(PartnerServiceTest, TheServersRefusalNamesItsReason)
{
    // Four equal requests are left waiting, one for each kind of ending below.
    for (int i = 0; i < 4; ++i)
        _partners->VerifyCode(PartnerType::Fizzo, "12345678");
    _web->Answer(R"({"status":1})");
    _web->Answer(R"({"status":0,"error_code":704})");
    _web->Answer(R"({"status":0,"error_code":714})");
    _web->Fail(WebError("down", std::nullopt));
    // Code 704 has a text of its own and 714 falls back to the generic one. A request that fails
    // without any reply text shows the same message as a code of the wrong length.
    EXPECT_EQ(Outcomes,
              (std::vector<std::string>{"Fizzo ok", "Fizzo text:fizzo_redeemed_code_messages",
                                        "Fizzo text:generic_error", "Fizzo text:partner_not_acceptable_code"}));
}

TEST_F(PartnerServiceTest, EveryAttemptIsReportedUnderItsChannelWithoutTheCode)
{
    // Five characters pass for Velmora, so the Fizzo lengths do not apply to it.
    for (int i = 0; i < 3; ++i)
        _partners->VerifyCode(PartnerType::Velmora, "V-123");
    _web->Answer(R"({"status":1,"message":"enjoy"})");
    _web->Answer(R"({"status":0,"error_code":711,"message":"once a day"})");
    _web->Fail(WebError("down", std::string("offline")));
    // The three "Entered" records come first, as they are written when the code is sent and not
    // when the reply arrives. A refusal logs the server's own message, while a failed request logs
    // "offline", the second part of the WebError, in place of "down". Where a record has a code
    // field, it holds three stars instead of V-123.
    EXPECT_THAT(_remoteLog->Records,
                ElementsAre("Info Partner Campaign Code Entered {code=***,channel=Velmora,} waits",
                            "Info Partner Campaign Code Entered {code=***,channel=Velmora,} waits",
                            "Info Partner Campaign Code Entered {code=***,channel=Velmora,} waits",
                            "Info Partner Campaign Code Rewarded {channel=Velmora,} waits",
                            "Error Partner Campaign Code Failure {error=once a day,channel=Velmora,} waits",
                            "Error Partner Campaign Code Failure {error=offline,code=***,channel=Velmora,} waits"));
    // The player is shown other words than the log holds: code 711 gives the daily limit text,
    // while "once a day" stays in the log.
    EXPECT_THAT(Outcomes, ElementsAre("Velmora ok", "Velmora text:velmoras_daily_error_messages",
                                      "Velmora text:partner_not_acceptable_code"));
}

/// The partner list of the sign-in, through the operation that asks for it.
class PartnerCheckTest : public PartnerServiceTest
{
protected:
    // Runs one list request to its end and returns "succeeded", or the error's type and message.
    // An empty reply makes the request fail. If neither event fired, the result would be
    // "running".
    std::string Check(const std::optional<std::string>& reply)
    {
        std::string outcome = "running";
        const auto check = New<PartnerCheckEvent>(_web, _partners);
        // Both handlers write to a local of this method, so the request has to be settled before
        // the return.
        check->OnSucceeded.AddForEventLifetime([&] { outcome = "succeeded"; });
        check->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) {
            outcome = std::string(EnumName(error->Type())) + " " + error->ErrorMessage();
        });
        check->Execute();
        if (reply)
            _web->Answer(*reply);
        else
            _web->Fail(WebError("Send Request Error.", std::string("offline")));
        return outcome;
    }
};

TEST_F(PartnerCheckTest, PartnersAreTakenByNameWhateverTheCaseAndOthersAreSkipped)
{
    // The unknown partner "other" is passed over and does not make the whole reply fail.
    EXPECT_EQ(Check(R"({"partners":[{"partner":"FIZZO","type":"chip","amount":500,"target_url":"p/f"},)"
                    R"({"partner":"velmora","type":"Chip"},{"partner":"other"}],"show_friend_gift_chip_page":true})"),
              "succeeded");
    ASSERT_EQ(_web->Calls.size(), 1u);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "partner/channels");
    // "<absent>" is what the fake returns for a parameter that was not sent, so this checks
    // presence and not the value.
    EXPECT_NE(_web->Parameter(0, "client_os"), "<absent>");
    EXPECT_NE(_web->Parameter(0, "client_app_version"), "<absent>");
    const auto fizzo = _partners->GetPartner(PartnerType::Fizzo);
    const auto velmora = _partners->GetPartner(PartnerType::Velmora);
    ASSERT_TRUE(fizzo && velmora);
    EXPECT_EQ(fizzo->Currency, PurchaseCurrency::Chip);
    EXPECT_EQ(fizzo->Amount, 500);
    // The fixture's address partner/fizzo is gone: a new list overwrites what was known about a
    // partner.
    EXPECT_EQ(fizzo->TargetUrl, "p/f");
    EXPECT_EQ(velmora->Currency, PurchaseCurrency::Ticket) << "only \"chip\" exactly rewards chips";
    EXPECT_TRUE(_partners->IsShowFriendGiftChipActive());
}

TEST_F(PartnerCheckTest, AReplyWithoutAListOrNoReplyFailsAndKeepsWhatWasKnown)
{
    // A missing list and a null list count as the same error, even when the rest of the reply is
    // well formed.
    EXPECT_EQ(Check(R"({"show_friend_gift_chip_page":true})"), "Default Partners Empty!");
    EXPECT_EQ(Check(R"({"partners":null,"show_friend_gift_chip_page":true})"), "Default Partners Empty!");
    EXPECT_EQ(Check(std::nullopt), "RestError offline");
    EXPECT_EQ(_partners->GetPartner(PartnerType::Fizzo)->TargetUrl, "partner/fizzo");
    // Two of the failed replies carried this flag as true. It is still false, so nothing is taken
    // from a reply without a list.
    EXPECT_FALSE(_partners->IsShowFriendGiftChipActive());

    EXPECT_EQ(Check(R"({"partners":[]})"), "succeeded") << "an empty list is an answer";
    // The empty list replaces the known partners, so Fizzo from the fixture's constructor can no
    // longer be found.
    EXPECT_FALSE(_partners->GetPartner(PartnerType::Fizzo));
}

} // namespace
