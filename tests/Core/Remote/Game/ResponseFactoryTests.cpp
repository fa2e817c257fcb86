/*
 * Checks how an incoming text finds its handler: the id is read from the raw text, a factory maps
 * the id to a handler object, and the layer later runs that handler. The tests on LinkTest's
 * connection also cover lifetimes, since a table's factory can be disposed while a message that it
 * has already matched is still waiting in the paused layer.
 */
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/GameResponseFactory.h"
#include "Core/Remote/Game/MenuResponseFactory.h"
#include "Core/Remote/RemoteFixtures.h"

#include <set>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST(ResponseFactoryTest, TheIdIsTheFirstCommandKeyFollowedDirectlyByDigits)
{
    // The id comes from a scan of the text, not from a JSON parse, and 0 stands for no id. So a
    // nested command that comes first wins over the outer one (1017), a space, a minus or a quote
    // before the digits gives 0, and so does a number too large for an int.
    const std::vector<std::pair<std::string_view, int>> cases{
        {R"({"command":2003,"token":5})", 2003},
        {R"({"token":5,"command":2003})", 2003},
        {R"({"data":{"command":1017},"command":2003})", 1017},
        {R"({"command": 2003})", 0},
        {R"({"command":-5})", 0},
        {R"({"command":"2003"})", 0},
        {R"({"command":99999999999})", 0},
        {R"({"token":5})", 0},
        {"", 0},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(ResponseFactory::GetCommandId(text), id) << text;
}

TEST(ResponseFactoryTest, TheFactoriesOfContextsThatCoexistShareNoId)
{
    const std::set<int> common(CommonResponseFactory::CommandIds.begin(), CommonResponseFactory::CommandIds.end());
    // A set drops duplicates, so equal sizes mean that no id is listed twice.
    EXPECT_EQ(common.size(), CommonResponseFactory::CommandIds.size());
    for (const auto& ids :
         {std::vector<int>(MenuResponseFactory::CommandIds.begin(), MenuResponseFactory::CommandIds.end()),
          std::vector<int>(GameResponseFactory::CommandIds.begin(), GameResponseFactory::CommandIds.end())}) {
        for (const int id : ids)
            EXPECT_FALSE(common.contains(id)) << id;
    }
    // The overlap checks above read CommandIds, so an id that the map handles without listing it
    // there would escape them.
    for (const auto& [id, maker] : CommonResponseFactory::PrepareCommandMap())
        EXPECT_TRUE(common.contains(id)) << id;
}

// Adds nothing to LinkTest; it gives these tests a suite name of their own.
class FactoryTest : public LinkTest
{};

TEST_F(FactoryTest, OneHandlerObjectServesEveryMessageOfItsId)
{
    int id = 0;
    std::shared_ptr<IResponseCommand> first;
    std::shared_ptr<IResponseCommand> second;
    ASSERT_TRUE(Factory->TryGenerateResponseCommand(R"({"command":2003})", id, first));
    ASSERT_TRUE(Factory->TryGenerateResponseCommand(R"({"command":2003,"token":1})", id, second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(id, 2003);
    // An id without a handler also clears the output pointer, which still held the handler from
    // the first call.
    EXPECT_FALSE(Factory->TryGenerateResponseCommand(R"({"command":1016})", id, first));
    EXPECT_EQ(first, nullptr);
}

TEST_F(FactoryTest, AContextFactoryHearsTextsOnlyUntilItIsDisposed)
{
    auto applied = std::make_shared<std::vector<int>>();
    // Passing the socket to the constructor is all it takes for the factory to be asked; the test
    // registers it nowhere else.
    const auto table = New<GameResponseFactory>(
        nullptr, Socket,
        ResponseCommandMap{{2004, [applied](const auto&) { return New<RecordingThrowCommand>(applied); }}});
    ConnectTo();
    Server().Receive(Frame(R"({"command":2004,"token":1})"));
    Step();
    table->Dispose();
    Server().Receive(Frame(R"({"command":2004,"token":2})"));
    Step();
    EXPECT_THAT(*applied, testing::ElementsAre(1));
}

TEST_F(FactoryTest, AMessageHeldDuringASwitchKeepsItsHandlerAfterItsFactoryIsGone)
{
    auto applied = std::make_shared<std::vector<int>>();
    auto table = New<GameResponseFactory>(
        nullptr, Socket,
        ResponseCommandMap{{2004, [applied](const auto&) { return New<RecordingThrowCommand>(applied); }}});
    ConnectTo();
    Layer->Pause();
    Server().Receive(Frame(R"({"command":2004,"token":4})"));
    // The step must come before the disposal: the handler is chosen when the message is read, and
    // a disposed factory is no longer asked. From here on the held message itself has to keep the
    // handler alive.
    Step();
    table->Dispose();
    table.reset();
    Layer->Resume();
    EXPECT_THAT(*applied, testing::ElementsAre(4));
}

TEST_F(FactoryTest, AFailedResultStillReachesItsHandlerAsApplied)
{
    ConnectTo();
    bool success = false;
    int code = 0;
    Layer->RegisterForResponse<ThrowTileReply>([&](ThrowTileReply& reply) {
        success = reply.IsSuccess;
        code = reply.ErrorCode;
    });
    Server().Receive(Frame(R"({"command":2003,"resultCode":7,"token":3})"));
    Step();
    // IsSuccess says that the reply was applied, not that the server agreed; a listener has to
    // look at ErrorCode, here 7, for that.
    EXPECT_TRUE(success);
    EXPECT_EQ(code, 7);
}

} // namespace
