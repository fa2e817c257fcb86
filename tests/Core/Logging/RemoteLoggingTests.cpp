/*
 * Drives remote logging from its registration to the HTTP request it ends in, with replies
 * scripted per path. The fixture fills a service locator with the device info and the Corvane
 * service, then registers the remote logger there. One test sends a socket event through the
 * network logger interface without a login, the other writes through the Corvane log appender
 * after one. Both script the reply first, then run the loop until the path has been requested
 * once.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Logging/RemoteLogging.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/Utils/Constants.h"
#include "Packages/KvrRemoteLogger/RemoteLogger.h"
#include "Packages/KvrRemoteLogger/SocketRemoteLog.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/Handle.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

class RemoteLoggingTest : public PlatformTest
{
protected:
    RemoteLoggingTest()
    {
        Services->Add(New<TarvoDeviceInfo>());
        Services->Add<ICorvaneService>(Corvane);
        RegisterRemoteLogger(*Services);
    }

    std::shared_ptr<CorvaneService> Corvane =
        New<CorvaneService>(CorvaneServiceOptions{.Environment = Environment::Test, .Version = "1.0.0"});
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
    // Must stay declared above Services: members are initialized in declaration order, and the
    // initializer of Services reads this pointer. Both are ready before the constructor body adds
    // the services.
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
};

TEST_F(RemoteLoggingTest, SocketEventsBeforeSignInArePostedUnderTheAppWithTheGameDefaults)
{
    const auto logger = Services->Get<Kvr::RemoteLogging::IRemoteLogger>();
    ASSERT_TRUE(logger && logger->LoggerConfig());
    EXPECT_EQ(logger->LoggerConfig()->Config()->at("socket"), Kvr::RemoteLogging::RemoteLogLevel::Info);

    const std::string path = "log/v1/app/" + Constants::DevCorvaneAppId() + "/level/Warn";
    Http->On(path, "{}");
    // The socket context is configured at Info, and this event at Warn is posted. Its level name
    // forms the last part of the path, so another level here would need another scripted path.
    Services->Get<Kvr::Network::IRemoteLogger>()->Log(
        {.Level = Kvr::Network::RemoteLogLevel::Warn, .Message = "Forcibly disconnecting", .Context = "socket"});
    ASSERT_TRUE(RunUntil([&] { return Http->Count(path) == 1; }));
    Step(5);
}

TEST_F(RemoteLoggingTest, TheKitLoggersRecordsCarryTheSessionOfThisRun)
{
    const std::string path = "log/v1/app/" + Constants::DevCorvaneAppId() + "/levels";
    Http->On(path, R"({"data":[{"status_code":0}]})");
    Corvane->Login(42, "maker-token", 7);
    Corvane->LogServiceAppender()->WriteMessage(Corvane::Core::VLogger::LogLevel::Error, "Corvane.Services.Sample",
                                                "kit failure", nullptr, std::nullopt, DateTime::UtcNow());
    ASSERT_TRUE(RunUntil([&] { return Http->Count(path) == 1; }, TimeSpan::FromSeconds(10)));
    const auto& request = Http->Last(path);
    // The body may be compressed, so the header decides how it is read. A body that cannot be
    // unpacked becomes empty text, which fails the substring checks below.
    const bool gzipped = Platform::FindHeader(request.Headers, "Content-Encoding") == "gzip";
    const std::string body = gzipped ? Platform::Gunzip(request.Body).value_or("") : request.Body;
    EXPECT_THAT(body, testing::HasSubstr("kit failure"));
    EXPECT_THAT(body, testing::HasSubstr(R"("session":")" + Kvr::RemoteLogging::RemoteLogger::Session() + "\""));
    Step(3);
}

} // namespace
