/*
 * Checks how plug-in answers find their way back to registered callbacks. The tests register a
 * callback, which yields an identifier as text, then send JSON messages naming that identifier and
 * look at the results the callback recorded. Registration is static, so the tests count on
 * identifiers starting at "1" in each test. The last test builds results directly and checks their
 * JSON text.
 */
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackResult.h"
#include "Platform/Java/NativeMessages.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

class PluginCallbackBridgeTest : public LoopTest
{
protected:
    /// As a native plug-in answers: through the engine's delivery to the bridge object.
    void Answer(const std::string& message)
    {
        // The answer takes the same route by object and method name as a real one, and the loop
        // step lets a delivery that is queued reach the callback before the test looks.
        Platform::NativeMessages::Send("PluginCallbackBridge", "InvokeCallback", message);
        Step();
    }

    std::vector<PluginCallbackResult> _results;
    // Captures this, so the callback must not be called after the fixture is gone.
    PluginCallbackBridge::Callback _record = [this](const PluginCallbackResult& result) { _results.push_back(result); };
};

TEST_F(PluginCallbackBridgeTest, AOneShotCallbackHearsItsAnswerOnce)
{
    // The flag says whether the callback stays registered after an answer: "1" is dropped after
    // its first answer, while "2" goes on listening until it is unregistered.
    EXPECT_EQ(PluginCallbackBridge::RegisterPluginCallback(_record, false), "1");
    EXPECT_EQ(PluginCallbackBridge::RegisterPluginCallback(_record, true), "2");
    Answer(R"({"callbackId": "1", "data": "ok"})");
    Answer(R"({"callbackId": "1", "data": "again"})");
    ASSERT_EQ(_results.size(), 1U);
    EXPECT_EQ(*_results[0].DataAsString(), "ok");
    EXPECT_FALSE(_results[0].HasError());

    Answer(R"({"callbackId": "2", "error": {"code": 3}})");
    Answer(R"({"callbackId": "2", "data": [1, 2]})");
    ASSERT_EQ(_results.size(), 3U);
    EXPECT_TRUE(_results[1].HasError());
    EXPECT_NE(_results[1].ErrorAsDictionary(), nullptr);
    // The error is an object, so it can be read as a dictionary but gives no text.
    EXPECT_EQ(_results[1].ErrorAsString(), nullptr);
    EXPECT_EQ(_results[2].DataAsList()->size(), 2U);
    EXPECT_TRUE(PluginCallbackBridge::UnregisterCallback("2"));
    EXPECT_FALSE(PluginCallbackBridge::UnregisterCallback("2"));
    EXPECT_FALSE(PluginCallbackBridge::UnregisterCallback(std::nullopt));
}

TEST_F(PluginCallbackBridgeTest, MalformedAnswersAreDropped)
{
    // A callback that stays registered would record each wrongly delivered message, not just the
    // first one.
    PluginCallbackBridge::RegisterPluginCallback(_record, true);
    for (const char* message :
         {"[1]", "not json", R"({"data": "no id"})", R"({"callbackId": "99"})", R"({"callbackId": "1\u00zz"})"})
        Answer(message);
    EXPECT_TRUE(_results.empty());
}

TEST_F(PluginCallbackBridgeTest, AFullTableHandsOutNoIdentifier)
{
    for (std::size_t index = 0; index < PluginCallbackBridge::MaxCallbacks; ++index)
        ASSERT_TRUE(PluginCallbackBridge::RegisterPluginCallback(_record, false));
    // A full table is reported by an empty optional, not by an exception or by pushing out an
    // older callback.
    EXPECT_EQ(PluginCallbackBridge::RegisterPluginCallback(_record, false), std::nullopt);
    EXPECT_EQ(PluginCallbackBridge::RegisterPluginCallback(nullptr, false), std::nullopt);

    // Once an answer frees a place, registering works again.
    Answer(R"({"callbackId": "1"})");
    // An answer with neither data nor error still counts: it reaches the callback and frees its
    // place.
    EXPECT_EQ(_results.size(), 1U);
    EXPECT_TRUE(PluginCallbackBridge::RegisterPluginCallback(_record, false));
}

TEST_F(PluginCallbackBridgeTest, ACallbackMayRegisterAnother)
{
    std::optional<std::string> inner;
    const auto outer = PluginCallbackBridge::RegisterPluginCallback(
        [&](const PluginCallbackResult&) { inner = PluginCallbackBridge::RegisterPluginCallback(_record, false); },
        false);
    // Builds {"callbackId": "1"}. The callback changes the table while the bridge is delivering to
    // it, and the new entry gets "2" rather than the identifier just used.
    Answer(R"({"callbackId": ")" + *outer + R"("})");
    EXPECT_EQ(inner, "2");
}

TEST(PluginCallbackResultTest, JsonTextKeepsTextsOnly)
{
    EXPECT_EQ(PluginCallbackResult("4", "ok", nullptr).AsJsonString(),
              R"({"callbackId":"4","data":"ok","error":null})");
    // Data that is not text, here the number 5, is written as null, while null data together with
    // an error gives no JSON at all.
    EXPECT_EQ(PluginCallbackResult("4", 5, "bad").AsJsonString(), R"({"callbackId":"4","data":null,"error":"bad"})");
    EXPECT_EQ(PluginCallbackResult("4", nullptr, "bad").AsJsonString(), std::nullopt);
}

} // namespace
