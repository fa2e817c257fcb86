#include "Core/Model/UserModel.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Platform/Json/JsonValue.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class PartnerServiceTest : public LoopTest
{
protected:
    PartnerServiceTest()
    {
        _partners->OnPartnerCodeSucceed().Add(
            [this](PartnerType type) { Outcomes.push_back(std::string(EnumName(type)) + " ok"); });
        _partners->OnPartnerCodeFailed().Add([this](PartnerType type, const ErrorPtr& error) {
            Outcomes.push_back(std::string(EnumName(type)) + " " + error->ErrorMessage());
        });
        _partners->SetPartners({{.Type = PartnerType::Fizzo, .TargetUrl = "partner/fizzo"},
                                {.Type = PartnerType::Velmora, .TargetUrl = "partner/velmora"}});
    }
    ~PartnerServiceTest() override { _web->Calls.clear(); }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<PartnerService> _partners = New<PartnerService>(PartnerService::Services{
        .Web = _web, .User = New<UserModel>(), .Salt = "salt1234", .Localize = [](std::string_view key) {
            return "text:" + std::string(key);
        }});
    std::vector<std::string> Outcomes;
};

TEST_F(PartnerServiceTest, OnlyCodesOfTheRightLengthAreSent)
{
    for (const char* code : {"1234567", "12345678", "123456789", "1234567890"})
        _partners->VerifyCode(PartnerType::Fizzo, code);
    for (const char* code : {"12345678901", "1234567890"})
        _partners->VerifyCode(PartnerType::Velmora, code);
    ASSERT_EQ(_web->Calls.size(), 3u);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "partner/fizzo");
    EXPECT_EQ(_web->Parameter(0, "fizzo_ticket"), "12345678");
    EXPECT_EQ(_web->Parameter(1, "fizzo_ticket"), "1234567890");
    EXPECT_EQ(_web->Calls[2].Sent->EndPoint(), "partner/velmora");
    EXPECT_EQ(Outcomes, (std::vector<std::string>{"Fizzo text:partner_not_acceptable_code",
                                                  "Fizzo text:partner_not_acceptable_code",
                                                  "Velmora text:partner_not_acceptable_code"}));
}

TEST_F(PartnerServiceTest, TheServersRefusalNamesItsReason)
{
    for (int i = 0; i < 4; ++i)
        _partners->VerifyCode(PartnerType::Fizzo, "12345678");
    _web->Answer(R"({"status":1})");
    _web->Answer(R"({"status":0,"error_code":704})");
    _web->Answer(R"({"status":0,"error_code":714})");
    _web->Fail(WebError("down", std::nullopt));
    EXPECT_EQ(Outcomes,
              (std::vector<std::string>{"Fizzo ok", "Fizzo text:fizzo_redeemed_code_messages",
                                        "Fizzo text:generic_error", "Fizzo text:partner_not_acceptable_code"}));
}

TEST(PartnerListTest, PartnersAreTakenByNameWhateverTheCase)
{
    const auto list = PartnerService::PartnersOf(
        Platform::JsonValue::Parse(R"({"partners":[{"partner":"FIZZO","type":"chip","amount":500,"target_url":"p/f"},)"
                                   R"({"partner":"velmora","type":"Chip"},{"partner":"other"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Currency, PurchaseCurrency::Chip);
    EXPECT_EQ((*list)[1].Type, PartnerType::Velmora);
    EXPECT_EQ((*list)[1].Currency, PurchaseCurrency::Ticket);
    EXPECT_FALSE(PartnerService::PartnersOf(Platform::JsonValue::Parse(R"({"show_friend_gift_chip_page":true})")));
}

} // namespace
