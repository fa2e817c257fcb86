/*
 * Checks the times derived from a user's payment data.
 */
#include "Core/Model/Store/PaymentInfoModel.h"
#include "Runtime/DateTime.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using Runtime::DateTime;

namespace {

TEST(PaymentInfoModelTest, WithoutAPurchaseTheTimeSinceItIsZero)
{
    PaymentInfoModel payments;
    // A purchase time of 0 means none, so the result is 0 and not the seconds since 1970.
    payments.Fill("5", DateTime::UtcNow().ToUnixSeconds() - 60, 0);
    EXPECT_EQ(payments.LastPurchaseTime(), 0);
    EXPECT_EQ(payments.LifeTime(), 60);
    payments.Clear();
    EXPECT_EQ(payments.Uid, "");
}

} // namespace
