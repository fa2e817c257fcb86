#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Model/LoginType.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Utils/Constants.h"
#include "Platform/Storage/Files.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Quadrel::Core;

namespace {

/// The preferences file of an earlier run that signed in through the social network, written without the help of
/// any codec, so that nothing in this process knows the sign-in kind's class before the game reads the file.
std::string EarlierRunsFile()
{
    auto kind = std::make_shared<Nrbf::Object>();
    kind->ClassName = std::string(LoginService::LoginTypeClassName);
    kind->Library = std::string(PrefCodecs::GameLibrary);
    kind->Members = {{"value__",
                      {.Type = Nrbf::BinaryType::Primitive, .Primitive = Nrbf::PrimitiveType::Int32},
                      Nrbf::Primitive::Int32(static_cast<int>(LoginType::Facebook))}};
    const auto text = Nrbf::QualifiedSystemName("System.String");
    const auto object = Nrbf::QualifiedSystemName("System.Object");
    return Nrbf::Write(Nrbf::EncodeDictionary(
        text, object, {.Type = Nrbf::BinaryType::String}, {.Type = Nrbf::BinaryType::Object},
        {{std::string(Constants::PrefKeyLastLoginType), std::shared_ptr<const Nrbf::Object>(std::move(kind))}}, true));
}

TEST(StoredPrefsTest, AFreshProcessKeepsTheStoredSignInKindAcrossTheRead)
{
    const TemporaryFolder folder;
    Platform::WriteFileAtomically(folder.Path() / BinaryPrefs::FileName, EarlierRunsFile());
    // The child starts the test program anew, with no codec registered, as a start of the game is.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto prefs = CommonContextInitializer::OpenPrefs(folder.Path());
            std::exit(prefs->GetData(Constants::PrefKeyLastLoginType, LoginType::None) == LoginType::Facebook ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
