/*
 * Checks the e-mail code sign-in at two levels against canned HTTP replies. MellicService turns a
 * reply into a pair of success and code or token, and picks the address and headers by the purpose
 * of the request. LoginWithEmailService sits on top of it, refuses empty input and remembers the
 * last proved address.
 */
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Email/EmailResponses.h"
#include "Core/Remote/Web/WebServiceTest.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Mellic/MellicService.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;

namespace {

class MellicServiceTest : public WebServiceTest
{
protected:
    MellicServiceTest()
    {
        // These two values show up in requests made for linking an e-mail; a login takes its app
        // id from LoginAppId instead.
        _corvane->AppId = 77;
        _corvane->VToken = "maker-token";
    }

    // Keeps the test loop running until the task has completed, so Result is not read too early.
    template <class T> T Await(const Task<T>& task)
    {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    std::shared_ptr<MellicService> _mellic =
        New<MellicService>(_client, _corvane,
                           MellicService::Options{.BaseUrl = "https://maker.test",
                                                  .LoginAppId = [] { return std::string("5"); },
                                                  .Locale = [] { return std::string("tr"); }});
};

// Success gives -1 as the code. A refusal gives the outer status_code, 3 here, and not the inner
// 401. An unreadable body gives 999 and an empty one -999.
TEST_F(MellicServiceTest, SendCodeOutcomes)
{
    struct Case
    {
        std::string Body;
        std::pair<bool, std::int32_t> Expected;
    };
    for (const auto& [body, expected] : std::vector<Case>{
             {R"({"status_code":0})", {true, -1}},
             {R"({"status_code":3,"error_data":{"code":401}})", {false, 3}},
             {"not json", {false, 999}},
             {"", {false, -999}},
         }) {
        _http->On("/send_auth_code", body);
        EXPECT_EQ(Await(_mellic->RequestCodeToEmail("a@b.c", RequestPurpose::Login)), expected) << body;
    }
    // The last of the four requests; they differ in their replies, not in what was sent.
    const auto& sent = _http->Last();
    EXPECT_EQ(sent.Url, "https://maker.test/mellic/v1/app/5/send_auth_code");
    EXPECT_EQ(sent.Body, R"({"email":"a@b.c","locale":"tr"})");
    EXPECT_EQ(Platform::FindHeader(sent.Headers, "app-id"), "5");
    EXPECT_FALSE(Platform::FindHeader(sent.Headers, "authorization"));
}

// Status 0 is not enough: without an email_token the result is false with an empty text, as it is
// for broken JSON. Linking goes through app 77 and carries the user's authorization.
TEST_F(MellicServiceTest, VerifyGivesATokenOnlyWhenOneCame)
{
    _http->On("/verify_auth_code", R"({"status_code":0})");
    EXPECT_EQ(Await(_mellic->GetToken("123456", "a@b.c", RequestPurpose::LinkingEmail)),
              std::pair(false, std::string()));
    const auto& sent = _http->Last();
    EXPECT_EQ(sent.Url, "https://maker.test/mellic/v1/app/77/verify_auth_code");
    EXPECT_EQ(Platform::FindHeader(sent.Headers, "authorization"), "token maker-token");
    EXPECT_EQ(Platform::FindHeader(sent.Headers, "auth-type"), "user");

    _http->On("/verify_auth_code", R"({"status_code":0,"data":{"email_token":"mail-token"}})");
    EXPECT_EQ(Await(_mellic->GetToken("123456", "a@b.c", RequestPurpose::Login)),
              std::pair(true, std::string("mail-token")));
    _http->On("/verify_auth_code", "{broken");
    EXPECT_EQ(Await(_mellic->GetToken("123456", "a@b.c", RequestPurpose::Login)), std::pair(false, std::string()));
}

TEST_F(MellicServiceTest, EmailLoginKeepsTheLastProofAndRefusesEmptyInput)
{
    const auto service = New<LoginWithEmailService>(_service, _mellic, nullptr, New<UserModel>());
    int completed = 0;
    service->OnLoginProcessCompleted.AddForEventLifetime([&] { ++completed; });
    // The empty address is turned down before anything is sent, hence the request count of zero.
    EXPECT_EQ(Await(service->RequestCodeToEmail("")), std::pair(false, -999));
    EXPECT_EQ(_http->Count(), 0);

    _http->On("/verify_auth_code", R"({"status_code":0,"data":{"email_token":"mail-token"}})");
    EXPECT_EQ(Await(service->ValidateEmailCode("123456", "a@b.c")), std::pair(true, -1));
    _http->On("/verify_auth_code", R"({"status_code":1,"error_data":{"code":401}})");
    EXPECT_EQ(Await(service->ValidateEmailCode("000000", "x@y.z")), std::pair(false, 999));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(service->MellicAccessToken(), "mail-token");
    // Forgets the address that was typed in, but not the one that was proved.
    service->Clear();
    EXPECT_EQ(service->GetEnteredEmail(), "");
    EXPECT_EQ(service->EmailAddress(), "a@b.c");

    // An error in the reply means the address is not valid for login; an empty object means it is.
    _http->On("/link_email/check/login", R"({"error":{"error_code":6}})");
    EXPECT_FALSE(Await(service->IsEmailValid("a@b.c")));
    _http->On("/link_email/check/login", R"({})");
    EXPECT_TRUE(Await(service->IsEmailValid("a@b.c")));
    EXPECT_EQ(LinkingEmailErrorMessage(6), "EmailNotFound");
    // Codes without a text of their own, such as 42, fall back to generic_error.
    EXPECT_EQ(LinkingEmailErrorMessage(42), "generic_error");
}

} // namespace
