/*
 * Builds requests and compares their text with the exact JSON expected, so key order, spacing and
 * number format all count.
 */
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/Game/Request/Ping.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(GameRequestTest, WritesCompactJsonWithTheCommandFirst)
{
    using Builder = GameRequest::Builder;
    // An id of -1028 is written as 1028, without its sign. A repeated parameter keeps its first
    // place but takes its last value, so a=1, b=2, a=3 gives a 3 before b. An empty optional
    // becomes null and a pair becomes an object with its first half as the key. The big number is
    // 2^53 + 1, which a double cannot hold, so a detour through double would change it.
    const std::vector<std::pair<GameRequest, std::string_view>> cases{
        {Builder(2003).AddParameter("token", 5).Build(), R"({"command":2003,"token":5})"},
        {Builder(-1028).AddParameter("uid", std::int64_t{42}).AddParameter("deny", 1).Build(),
         R"({"command":1028,"uid":42,"deny":1})"},
        {Builder(1005).AddParameter("min", 1).AddParameter("room", 2).AddParameter("max", 3).Build(),
         R"({"command":1005,"min":1,"room":2,"max":3})"},
        {Builder(1017).AddParameter("hardget", true).Build(), R"({"command":1017,"hardget":true})"},
        {Builder(1).AddParameter("a", 1).AddParameter("b", 2).AddParameter("a", 3).Build(),
         R"({"command":1,"a":3,"b":2})"},
        {Builder(1).AddParameter("name", std::optional<std::string>()).Build(), R"({"command":1,"name":null})"},
        {Builder(1).AddParameter("big", std::int64_t{9'007'199'254'740'993}).Build(),
         R"({"command":1,"big":9007199254740993})"},
        {Builder(2007)
             .AddParameter("lastThrown", 5)
             .AddParameter("hand", std::vector<std::vector<int>>{{1, 2}, {3}})
             .Build(),
         R"({"command":2007,"lastThrown":5,"hand":[[1,2],[3]]})"},
        {Builder(1).AddParameter("pairs", std::vector<std::pair<std::string, std::string>>{{"k", "v"}}).Build(),
         R"({"command":1,"pairs":[{"k":"v"}]})"},
    };
    for (const auto& [request, text] : cases)
        EXPECT_EQ(request.ToString(), text);
}

TEST(GameRequestTest, ThePingIsItsCommandAlone)
{
    EXPECT_EQ(Ping::PingRequest(), R"({"command":6002})");
}

} // namespace
