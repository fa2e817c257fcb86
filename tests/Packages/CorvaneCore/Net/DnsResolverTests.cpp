#include "Packages/CorvaneCore/Net/DnsResolver.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;
using testing::Contains;

namespace {

using DnsResolverTest = LoopTest;

// Names that the hosts file and the resolver library answer by themselves, so that no query leaves the machine.
TEST_F(DnsResolverTest, ResolvesANameAndAnAddressOnceEachAndFailsWithAnIoErrorForAnEmptyName)
{
    EXPECT_THAT(Await(DnsResolver::GetHostAddressesAsync("localhost")), Contains("127.0.0.1"));
    EXPECT_THAT(Await(DnsResolver::GetHostAddressesAsync("127.0.0.1")), testing::ElementsAre("127.0.0.1"));
    EXPECT_THROW(Await(DnsResolver::GetHostAddressesAsync("")), IoException);
}

} // namespace
