#pragma once

#include "Runtime/Exception.h"
#include "Runtime/IClock.h"
#include "Runtime/Namespace.h"
#include "sandbox/State/AccountStore.h"
#include "sandbox/State/Levels.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// The state file cannot be read back; the message names it.
QUADREL_EXCEPTION(StateException, Exception);

/// Compares secrets in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

struct StateOptions
{
    /// Where "state.json" lives. Empty keeps everything in memory, as tests mostly want.
    std::filesystem::path DataFolder;
    /// Decides the names of new guests and whatever else is plausible rather than meaningful.
    std::uint64_t Seed = 1;
    /// The clock of creation dates and last-seen times; the system's when absent.
    const Runtime::IClock* Clock = nullptr;
    std::int64_t StartingChips = 10'000;
};

/// What one web login hands out: the web API's token, the secret that the game server's sign-in must repeat with it,
/// and the token of the maker's services.
struct LoginTokens
{
    std::int64_t Uid = 0;
    std::string WebToken;
    std::string GameSecret;
    std::string MakerToken;
};

/// A long-lived token set of a social or e-mail account, which later web logins present instead of a fresh proof.
struct TokenSet
{
    /// The user id under which the client keeps the set.
    std::string Key;
    std::int64_t Uid = 0;
    std::string Token;
    std::string Secret;
};

/// Why a one-time e-mail code was refused.
enum class EmailCodeRefusal { Wrong, Expired, Used };

/// The accounts that the web API and the game server share, one balance each, and the sessions that sign them in.
/// Every operation is safe from any thread. Accounts survive a restart through the data folder; sessions do not, so no
/// token is ever written to disk and a restarted sandbox asks every client to sign in again.
class State final : public IAccountStore
{
public:
    /// Reads the data folder's state file when there is one; throws `StateException` when it is damaged.
    explicit State(StateOptions options = {});

    struct SignInResult
    {
        Sandbox::Account Account;
        bool IsNew = false;
    };

    /// The account of that identity, opened now when there is none. A name is taken only for a new account; a guest
    /// without one gets a made-up name.
    SignInResult SignIn(AccountKind kind, std::string_view identity, std::string_view name = {});

    std::optional<Account> Find(std::int64_t uid) const override;
    std::vector<Account> All() const override;
    void Save(const Account& account) override;

    /// Changes an account under the lock and saves it. False when there is no such account; the uid cannot change. The
    /// change must not call the state again.
    bool Update(std::int64_t uid, const std::function<void(Account&)>& change) override;

    /// Adds chips, or takes them when the amount is negative. Taking more than the balance changes nothing and gives
    /// no value; otherwise the new balance.
    std::optional<std::int64_t> AddChips(std::int64_t uid, std::int64_t amount);
    std::optional<std::int64_t> AddTickets(std::int64_t uid, std::int64_t amount);
    /// The progress after the gain; compare its level with the one before to see a level-up.
    std::optional<LevelProgress> AddExperience(std::int64_t uid, std::int64_t amount);
    /// Both ways at once; false when either account is missing or they are one.
    bool MakeFriends(std::int64_t uid, std::int64_t other);
    bool EndFriendship(std::int64_t uid, std::int64_t other);

    /// Opens a session for the account, replacing its previous one: the older tokens stop working.
    LoginTokens IssueSession(std::int64_t uid);
    /// The account whose current session carries this web token.
    std::optional<std::int64_t> UserOfToken(std::string_view token) const override;
    /// True when uid, web token and secret are those of the account's current session.
    bool CheckGameSignIn(std::int64_t uid, std::string_view webToken, std::string_view secret) const override;

    /// The account whose current session carries this maker token.
    std::optional<std::int64_t> UserOfMakerToken(std::string_view token) const;

    /// A new token set for the account, replacing the one kept under that key. Only digests of it are stored.
    TokenSet IssueTokenSet(std::int64_t uid, std::string key);
    /// The key and account of a token set that the token belongs to.
    std::optional<TokenSet> FindTokenSet(std::string_view token) const;
    /// Trades a set, proven by its token and secret, for a new one; the old one stops working.
    std::optional<TokenSet> RefreshTokenSet(std::string_view key, std::string_view token, std::string_view secret);

    /// Records something that may happen once, such as crediting a store order or paying a gift by link. False when it
    /// happened before, also in an earlier run: a store replays unfinished purchases after a restart.
    bool FirstTime(std::string_view key);
    bool Happened(std::string_view key) const;

    /// How long a mailed code may be used.
    static constexpr Runtime::TimeSpan EmailCodeLifetime = Runtime::TimeSpan::FromMinutes(10);
    /// The file of the data folder into which every mailed code is written, as the mail a player would read.
    static constexpr std::string_view MailboxFile = "mailbox.txt";

    /// A one-time code for signing in by e-mail, replacing any earlier one of that address. With a data folder, the
    /// code is also printed to the sandbox's log and appended to its mailbox file, so that a person can sign in by
    /// hand.
    std::string IssueEmailCode(std::string_view email);
    /// The e-mail token that a right code buys, within its lifetime and once; `why` says why a code was refused.
    std::optional<std::string> RedeemEmailCode(std::string_view email, std::string_view code,
                                               EmailCodeRefusal* why = nullptr);
    bool CheckEmailToken(std::string_view email, std::string_view token) const;

    const Runtime::IClock& Clock() const { return *_clock; }
    /// A number from the seeded generator, for plausible data that tests want to repeat.
    std::uint64_t NextRandom();

    static constexpr std::string_view FileName = "state.json";

private:
    Account* FindLocked(std::int64_t uid);
    void Load();
    void SaveLocked() const;

    StateOptions _options;
    const Runtime::IClock* _clock;
    mutable std::mutex _mutex;
    std::mt19937_64 _random;
    std::int64_t _nextUid = 1001;
    std::map<std::int64_t, Account> _accounts;
    std::map<std::int64_t, LoginTokens> _sessions;
    struct StoredTokenSet
    {
        std::int64_t Uid = 0;
        std::string TokenDigest;
        std::string SecretDigest;
    };
    std::map<std::string, StoredTokenSet, std::less<>> _tokenSets;
    std::set<std::string, std::less<>> _happened;
    struct MailedCode
    {
        std::string Code;
        Runtime::DateTime IssuedAt;
        bool Used = false;
    };
    std::map<std::string, MailedCode, std::less<>> _emailCodes;
    std::map<std::string, std::string, std::less<>> _emailTokens;
};

} // namespace Sandbox
