/*
 * Checks how identity errors are translated between the service's categories, the identity errors
 * and the narrower login, logout, verify and secret errors. It also covers what must survive a
 * translation, such as the category, the message, the attached login and the retry flag, and what
 * must stay out of error texts. The small helpers for addresses, login kinds and opt-in choices
 * are tested alongside, as is the agreement of equality and hashing. Everything works on plain
 * values with no launcher or service, so the tests do not depend on each other.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

#include <gmock/gmock.h>

#include <unordered_set>

using namespace Corvane;
using namespace Corvane::Authentication;
using namespace Corvane::Authentication::AuthenticationFlowUtils;
using Corvane::Services::IdentityServiceErrorCategory;
using testing::HasSubstr;
using testing::Not;

namespace {

// The identifier may appear in texts, the secret and the extra value may not. Each has a
// distinctive text of its own, so a search of the output shows which of them got through.
const LoginCredentials SecretLogin{AuthenticationMethod::CorvaneEmailAuthCode, "ada@example.org", "code-481516",
                                   Corvane::Core::VariantMap{{"extra", "token-xyz"}}};

// Only the category varies; the other fields are fixed so that no difference between results can
// come from them.
IdentityServiceError ServiceErrorOf(IdentityServiceErrorCategory category)
{
    return IdentityServiceError{7, category, "refused", ""};
}

TEST(IdentityErrorMapping, ServiceCategoriesMapByTheTableAndOthersToTheFallback)
{
    using C = IdentityServiceErrorCategory;
    // Several categories share one target, for example both attached-to-different-account
    // categories become AttachConflict. LoginNotAvailable is passed as the fallback because no
    // mapped row expects it: wherever it appears, the table had no entry. Unknown does have one
    // and becomes ServiceError, not the fallback.
    const std::vector<std::pair<C, IdentityError>> cases{
        {C::Unknown, IdentityError::ServiceError},
        {C::NotFound, IdentityError::AccountNotFound},
        {C::ExtLoginAttachedToDifferentAccount, IdentityError::AttachConflict},
        {C::LoginAttachedToDifferentUserAccount, IdentityError::AttachConflict},
        {C::SecurityChallenge, IdentityError::SecurityChallengeRequested},
        {C::NoConnection, IdentityError::ConnectionFailed},
        {C::InvalidInstallCredentials, IdentityError::InstallCredentialsInvalid},
        {C::InvalidVyisToken, IdentityError::AuthenticationTokenInvalid},
        {C::SessionExpired, IdentityError::SessionExpired},
        {C::AuthCodeMaxAttempts, IdentityError::AuthenticationCodeInvalid},
        {C::Timeout, IdentityError::ServiceTimeout},
        {C::ServiceUnavailable, IdentityError::ServiceTimeout},
        {C::PlatformAuthConflict, IdentityError::ServerResponseInvalid},
        {C::MalformedRequest, IdentityError::ServerResponseInvalid},
        {C::EmailAuthTokenExpired, IdentityError::LoginNotAvailable},
        {static_cast<C>(73), IdentityError::LoginNotAvailable},
    };
    for (const auto& [category, expected] : cases)
        EXPECT_EQ(ToIdentityError(category, IdentityError::LoginNotAvailable), expected) << EnumName(category);
}

TEST(IdentityErrorInfo, OnlyLostConnectionsTimeOutsAndUnavailableServicesMayBeRetried)
{
    // Walks through 0 to 72, so a category that wrongly becomes retryable is caught as well as one
    // that stops being so. Only 16, 70 and 71 may be: 15 and 17 on either side of the first must
    // give false.
    for (int value = 0; value <= 72; ++value) {
        const auto category = static_cast<IdentityServiceErrorCategory>(value);
        const bool retryable = value == 16 || value == 70 || value == 71;
        EXPECT_EQ(IdentityErrorInfo::FromService(ServiceErrorOf(category), IdentityErrorCategory::Login).IsRetryable,
                  retryable)
            << value;
    }
}

TEST(IdentityErrorInfo, ARecategorisedCopyKeepsItsErrorAndWhetherItMayBeRetried)
{
    const auto lost = IdentityErrorInfo::FromService(ServiceErrorOf(IdentityServiceErrorCategory::NoConnection),
                                                     IdentityErrorCategory::Login, "no network");
    // What is passed replaces the old value and what is left out is kept: the category becomes
    // Attach and the login is added, while the message stays "no network" because no new one is
    // given. The retry flag must be carried over too, since it cannot be worked out again from the
    // error alone.
    const auto copy = IdentityErrorInfo::CopyOf(lost, IdentityErrorCategory::Attach, std::nullopt, SecretLogin);

    EXPECT_EQ(copy.Error, IdentityError::ConnectionFailed);
    EXPECT_EQ(copy.Category, IdentityErrorCategory::Attach);
    EXPECT_EQ(copy.Message, "no network");
    EXPECT_EQ(copy.Login, SecretLogin);
    EXPECT_TRUE(copy.IsRetryable);
}

TEST(IdentityErrorInfo, AnOverriddenErrorKeepsTheMappedRetryableFlag)
{
    // The retry flag follows the service category and not the error reported. A Timeout presented
    // as AttachConflict is still retryable, whereas an info built directly from ConnectionFailed
    // is not, as there is no service error behind it.
    const auto info = IdentityErrorInfo::FromService(ServiceErrorOf(IdentityServiceErrorCategory::Timeout),
                                                     IdentityError::AttachConflict, IdentityErrorCategory::Attach);
    EXPECT_EQ(info.Error, IdentityError::AttachConflict);
    EXPECT_TRUE(info.IsRetryable);
    EXPECT_FALSE(IdentityErrorInfo(IdentityError::ConnectionFailed, IdentityErrorCategory::Login).IsRetryable);
}

TEST(ErrorTexts, NameTheLoginWithoutItsSecretOrExtraData)
{
    const auto info = IdentityErrorInfo(IdentityError::AuthenticationCodeInvalid, IdentityErrorCategory::Login,
                                        "wrong code", SecretLogin, Pid(42));
    // Three types write the login into their text, so each is checked for the leak separately.
    const std::string identity = info.ToString();
    const std::string login = LoginErrorInfo{LoginError::RequestAuthCodeError, SecretLogin}.ToString();
    const std::string conflict = AttachConflict{SecretLogin, Pid(42)}.ToString();

    for (const std::string& text : {identity, login, conflict}) {
        EXPECT_THAT(text, HasSubstr("ada@example.org"));
        EXPECT_THAT(text, Not(HasSubstr("code-481516")));
        EXPECT_THAT(text, Not(HasSubstr("token-xyz")));
    }
    EXPECT_THAT(identity, HasSubstr("IdentityError: AuthenticationCodeInvalid, Category: Login, Message: wrong code"));
    EXPECT_THAT(identity, HasSubstr("PlayerId: 42"));
    EXPECT_THAT(login, HasSubstr("LoginError: RequestAuthCodeError"));
    // The stored and sent form is unchanged.
    EXPECT_EQ(*SecretLogin.ToJson().Find("secret")->AsString(), "code-481516");
}

// The flag and the choice are two forms of one answer, and giving either fills in the other: no
// value pairs with NoChoice, true with Yes and false with No. Spelling out std::optional<bool>
// selects the constructor that takes the flag.
TEST(ConfirmCreateResult, TheOptInFlagAndChoiceFollowEachOther)
{
    EXPECT_EQ(ConfirmCreateResult(true, std::optional<bool>()).Choice, OptInChoice::NoChoice);
    EXPECT_EQ(ConfirmCreateResult(true, std::optional<bool>(true)).Choice, OptInChoice::Yes);
    EXPECT_EQ(ConfirmCreateResult(false, OptInChoice::NoChoice).OptIn, std::nullopt);
    EXPECT_EQ(ConfirmCreateResult(false, OptInChoice::No).OptIn, false);
}

TEST(AuthenticationFlowUtils, AnAddressIsValidOnlyBareAndExactlyAsGiven)
{
    for (const char* valid : {"ada@example.org", "a.b+c@mail.example.co", "x_y@d-1.io"})
        EXPECT_TRUE(IsValidEmail(std::string(valid))) << valid;
    // Nothing is trimmed or repaired before the check: a space on either side or a display name
    // around the address makes it invalid, even though a valid address is inside. Doubled dots are
    // refused both before and after the @.
    for (const char* invalid : {"", " ", "ada", "ada@", "@example.org", " ada@example.org", "ada@example.org ",
                                "Ada <ada@example.org>", "a..b@example.org", "ada@example..org"})
        EXPECT_FALSE(IsValidEmail(std::string(invalid))) << invalid;
    // A missing address counts as invalid, so callers need no check of their own first.
    EXPECT_FALSE(IsValidEmail(std::nullopt));
}

// The two questions are separate and a kind may fail both: InstallCredentials is neither an email
// login nor at user account level.
TEST(AuthenticationFlowUtils, LoginKindsAreSortedIntoEmailAndUserAccountLevel)
{
    EXPECT_TRUE(IsUserAccountLevel(AuthenticationMethod::CorvaneSso));
    EXPECT_FALSE(IsUserAccountLevel(AuthenticationMethod::Steam));
    EXPECT_FALSE(IsUserAccountLevel(AuthenticationMethod::InstallCredentials));
    EXPECT_TRUE(IsCorvaneEmailAccount(AuthenticationMethod::EmailToken));
    EXPECT_FALSE(IsCorvaneEmailAccount(AuthenticationMethod::InstallCredentials));
}

TEST(AuthenticationFlowUtils, AnAttachConflictWithALoginBecomesTheLeftSide)
{
    const IdentityErrorInfo conflict(IdentityError::AttachConflict, IdentityErrorCategory::Attach, std::nullopt,
                                     SecretLogin, Pid(9));
    EXPECT_EQ(ToLoginEitherError(conflict), LoginEither::Left(AttachConflict{SecretLogin, Pid(9)}));
    // Without a login there is nothing to put into an AttachConflict, so the result falls to the
    // right side as AuthMethodAlreadyAttached. Code that handles only the left side would miss
    // this case.
    const IdentityErrorInfo bare(IdentityError::AttachConflict, IdentityErrorCategory::Attach);
    EXPECT_EQ(ToLoginEitherError(bare), LoginEither::Right(LoginErrorInfo{LoginError::AuthMethodAlreadyAttached, {}}));
}

TEST(AuthenticationFlowUtils, AnUndeliverableAddressInRecoveryRoundTrips)
{
    const IdentityErrorInfo info(IdentityError::EmailAddressUndeliverable, IdentityErrorCategory::AccountRecovery);
    // LoginErrorInfo is built here without a category, so the recovery context has to live in the
    // error value itself. That is why the way back can restore both EmailAddressUndeliverable and
    // AccountRecovery.
    const LoginErrorInfo login = ToLoginErrorInfo(info);
    EXPECT_EQ(login.Error, LoginError::RecoveringUndeliverableEmailAddress);
    const IdentityErrorInfo back = ToIdentityErrorInfo(login);
    EXPECT_EQ(back.Error, IdentityError::EmailAddressUndeliverable);
    EXPECT_EQ(back.Category, IdentityErrorCategory::AccountRecovery);
}

// The target enums differ in detail, so the same source may land differently: NotLoggedIn has its
// own value for a logout but is Unknown for a login. The fallbacks differ as well, with Unknown
// becoming ServiceError for a secret.
TEST(AuthenticationFlowUtils, SmallMappings)
{
    EXPECT_EQ(ToAuthSecretError(IdentityError::Unknown), AuthSecretError::ServiceError);
    EXPECT_EQ(ToLoginError(IdentityError::NotLoggedIn), LoginError::Unknown);
    EXPECT_EQ(ToLoginError(IdentityError::ServiceTimeout), LoginError::ServerInternal);
    EXPECT_EQ(ToLogoutError(IdentityError::NotLoggedIn), LogoutError::NotLoggedIn);
    EXPECT_EQ(ToLogoutError(IdentityError::Canceled), LogoutError::Unknown);
    EXPECT_EQ(ToVerifyError(IdentityError::VerificationFailed), VerifyError::NotVerifiable);
}

TEST(AuthenticationFlowUtils, ConvertingASuccessIsAnImplementationError)
{
    // A success has no error to convert. The result is still a failure, marked as a programming
    // mistake, so the caller cannot take it for a value of type int.
    const auto converted = ConvertIdentityErrorResult<int>(CommandResult<Corvane::Core::Unit>::Success({}));
    ASSERT_FALSE(converted.IsSuccessful());
    EXPECT_EQ(converted.ErrorValue().Error, IdentityError::ImplementationError);
}

TEST(AuthenticationFlowUtils, ALoginResultCarriesTheMessageAndTheServiceErrorInside)
{
    const auto info = IdentityErrorInfo::FromService(ServiceErrorOf(IdentityServiceErrorCategory::NotFound),
                                                     IdentityErrorCategory::Login, "nobody");
    // Two messages compete here: "nobody" inside the info and "outer" on the result. The one from
    // the info is expected to win.
    const auto result = ToLoginResult(CommandResult<AccountDetails>::Error(info, "outer"));
    ASSERT_FALSE(result.IsSuccessful());
    EXPECT_EQ(result.ErrorValue().Error, LoginError::AccountNotFound);
    EXPECT_EQ(result.ErrorInfo()->Message(), "nobody");
    // Guards the dereference on the next line, where the service error is looked up by its type
    // inside the inner error.
    ASSERT_NE(result.ErrorInfo()->InnerError(), nullptr);
    EXPECT_NE(result.ErrorInfo()->InnerError()->Error().Get<IdentityServiceError>(), nullptr);
}

TEST(RecordHashes, EqualRecordsHashAlikeAndKeyASet)
{
    AccountDetails account;
    account.Install = InstallCredentials{5, "install-secret"};
    VyisToken token;
    token.Token = "vyis-1";
    token.ExpiresAt = DateTime::UnixEpoch().AddSeconds(1000);
    account.Token = token;
    account.Metadata = Core::VariantMap{{"a", 1}, {"b", "x"}};
    AccountDetails same = account;
    // Half a second of difference still counts as the same token. Since equal records must hash
    // alike, the hash cannot take in the exact expiry time; if it did, a set would hold this
    // account twice.
    same.Token->ExpiresAt = token.ExpiresAt.AddSeconds(0.5);
    // The same entries in another order, so neither equality nor the hash may depend on the order
    // in which metadata was written.
    same.Metadata = Core::VariantMap{{"b", "x"}, {"a", 1}};
    ASSERT_EQ(account, same) << "token times within a second and metadata in another order are equal";
    EXPECT_EQ(account.HashCode(), same.HashCode());
    AccountDetails other = account;
    other.Install->Identifier = 6;
    EXPECT_NE(account.HashCode(), other.HashCode());
    // Three records go in and two remain: account and same collapse into one, while other has
    // install identifier 6 instead of 5.
    EXPECT_EQ(std::unordered_set<AccountDetails>({account, same, other}).size(), 2U);

    const IdentityErrorInfo error(IdentityError::AttachConflict, IdentityErrorCategory::Attach, "taken", SecretLogin);
    EXPECT_EQ(error.HashCode(), IdentityErrorInfo(error).HashCode());
    EXPECT_NE(error.HashCode(),
              IdentityErrorInfo(IdentityError::AttachConflict, IdentityErrorCategory::Attach, "taken").HashCode());
    // The extra parentheses are required: the preprocessor does not treat braces as grouping, so
    // the comma inside them would split the macro's arguments.
    EXPECT_EQ((LoginErrorInfo{LoginError::Expired, SecretLogin}).HashCode(),
              (LoginErrorInfo{LoginError::Expired, SecretLogin}).HashCode());
    EXPECT_NE((LoginErrorInfo{LoginError::Expired, {}}).HashCode(),
              (LoginErrorInfo{LoginError::NoConnection, {}}).HashCode());
}

} // namespace
