#include "WebFixture.h"

using Platform::JsonValue;

namespace {

class WheelTest : public WebFixture
{
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        const auto login = GuestLogin("device-1");
        _uid = At(At(login, "user"), "uid").AsInt64();
        _token = At(login, "web_token").AsString();
    }

    JsonValue User() { return GameGet("wheel/user", {}, _token).Json(); }

    /// The prize of a slot in the catalogue, as the client would show it.
    std::int64_t PrizeOf(const char* list, std::int64_t position, std::int64_t slot)
    {
        const auto catalogue = GameGet("wheel", {{"client_os", "android"}}, _token).Json();
        const auto& wheel = At(catalogue, list).AsArray().at(position);
        return At(At(At(wheel, "slots"), std::to_string(slot)), "prize_amount").AsInt64();
    }

    std::int64_t _uid = 0;
    std::string _token;
};

TEST_F(WheelTest, AFreeSpinPaidByAnAdIsSoldOnceAndPaysItsSlot)
{
    const auto user = User();
    EXPECT_EQ(At(user, "checksum").AsString(), At(GameGet("wheel", {}, _token).Json(), "checksum").AsString());
    EXPECT_TRUE(At(user, "is_first_time").AsBool());
    const auto& ad = At(user, "ad_data");
    const auto adToken = At(ad, "token").AsString();
    const auto adTime = std::to_string(At(ad, "timestamp").AsInt64());

    auto buy = [&](const std::string& token) {
        return GamePost("wheel/purchase",
                        {{"wheel_type", "FREE"},
                         {"payment_type", "AD"},
                         {"segment", "0"},
                         {"ad_token", token},
                         {"ad_timestamp", adTime}},
                        _token)
            .Json();
    };
    EXPECT_NE(At(buy("forged"), "error").AsString(), "");
    EXPECT_EQ(At(buy(adToken), "error").AsString(), "");
    EXPECT_NE(At(buy(adToken), "error").AsString(), "");

    const auto after = User();
    EXPECT_TRUE(At(after, "ad_data").IsNull());
    const auto& spins = At(after, "unclaimed_wheels").AsArray();
    ASSERT_EQ(spins.size(), 1u);
    const auto slot = At(spins[0], "winning_index").AsInt64();
    const auto before = _state->Find(_uid)->Chips + _state->Find(_uid)->Tickets;
    const auto claim =
        GamePost("wheel/claim", {{"claim_id", std::to_string(At(spins[0], "id").AsInt64())}, {"is_double", "true"}},
                 _token)
            .Json();
    ASSERT_EQ(At(claim, "error").AsString(), "");
    EXPECT_EQ(At(claim, "prize").AsInt64(), PrizeOf("free_wheels", 0, slot));
    const auto account = *_state->Find(_uid);
    EXPECT_EQ(account.Chips + account.Tickets - before, At(claim, "prize").AsInt64());
    EXPECT_NE(At(GamePost("wheel/claim", {{"claim_id", std::to_string(At(spins[0], "id").AsInt64())}}, _token).Json(),
                 "error")
                  .AsString(),
              "");

    _clock.Advance(Runtime::TimeSpan::FromHours(5));
    EXPECT_FALSE(At(User(), "ad_data").IsNull());
}

TEST_F(WheelTest, ASuperSpinIsPaidWithTicketsOrAStoreReceipt)
{
    auto buyWithTickets = [&] {
        return At(GamePost("wheel/purchase", {{"wheel_type", "SUPER"}, {"payment_type", "TICKET"}, {"segment", "1"}},
                           _token)
                      .Json(),
                  "error")
            .AsString();
    };
    EXPECT_NE(buyWithTickets(), "");
    _state->AddTickets(_uid, 30);
    EXPECT_EQ(buyWithTickets(), "");
    EXPECT_EQ(_state->Find(_uid)->Tickets, 5);

    const auto products = GameGet("product/mobile", {}, _token).Json();
    const auto wheelProduct = At(At(At(products, "WHEEL"), "products").AsArray().at(2), "id").AsString();
    const auto receipt =
        R"({"orderId":"GPA.9","packageName":"p","productId":")" + wheelProduct + R"(","purchaseToken":"t"})";
    EXPECT_EQ(At(GamePost("purchase/mobile/callback", {{"json", receipt}}, _token).Json(), "status").AsInt64(), 1);
    EXPECT_EQ(
        At(GamePost("wheel/purchase", {{"wheel_type", "SUPER"}, {"payment_type", "INAPP"}, {"segment", "2"}}, _token)
               .Json(),
           "error")
            .AsString(),
        "");

    const auto user = User();
    const auto& spins = At(user, "unclaimed_wheels").AsArray();
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_EQ(At(spins[0], "segment").AsInt64(), 1);
    EXPECT_EQ(At(spins[1], "segment").AsInt64(), 2);
    EXPECT_EQ(At(spins[1], "type").AsInt64(), 1);
}

} // namespace
