/*
 * Holds the accounts, sessions, token sets, e-mail codes and one-time marks that both servers
 * share, all behind one mutex. Public methods take the lock and then work through `FindLocked` and
 * `SaveLocked`, which expect it to be held. Accounts, token sets and marks are read from a JSON
 * file once, in the constructor, and the file is written anew after a change to them. Sessions,
 * e-mail codes and e-mail tokens stay in memory and end with the process. Without a data folder
 * nothing is read or written at all.
 */
#include "sandbox/State/State.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/IClock.h"
#include "Runtime/SystemClock.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace Sandbox {
namespace {

using Platform::JsonValue;

constexpr int FileVersion = 1;
// Each byte becomes two hexadecimal digits, so a token is 48 characters long.
constexpr std::size_t TokenBytes = 24;

// The fallback for options without a clock. It is static because the state keeps a pointer to it.
const Runtime::IClock& SystemClock()
{
    static const Runtime::SystemClock clock;
    return clock;
}

std::string NewToken()
{
    return Platform::ToHex(Platform::RandomBytes(TokenBytes));
}

// Token sets are stored only in this form; their plain text exists just in the result of the call
// that issues them.
std::string Digest(std::string_view secret)
{
    return Platform::ToHex(Platform::Sha256(secret));
}

std::string_view KindName(AccountKind kind)
{
    switch (kind) {
    case AccountKind::Guest: return "guest";
    case AccountKind::Social: return "social";
    case AccountKind::Email: return "email";
    }
    return "guest";
}

// An absent or unknown name counts as a guest, so such an entry still loads.
AccountKind KindOf(std::string_view name)
{
    if (name == "social")
        return AccountKind::Social;
    if (name == "email")
        return AccountKind::Email;
    return AccountKind::Guest;
}

JsonValue UidArray(const std::vector<std::int64_t>& uids)
{
    JsonValue::Array array;
    for (auto uid : uids)
        array.emplace_back(uid);
    return array;
}

// An absent field gives an empty list rather than an error.
std::vector<std::int64_t> UidsOf(const JsonValue& json, std::string_view name)
{
    std::vector<std::int64_t> uids;
    if (const auto* list = json.Find(name))
        for (const auto& uid : list->AsArray())
            uids.push_back(uid.AsInt64());
    return uids;
}

JsonValue TallyJson(const WeekTally& tally)
{
    return JsonValue::Members{
        {"week", tally.Week}, {"chipsWon", tally.ChipsWon}, {"safesWon", tally.SafesWon}, {"racesWon", tally.RacesWon}};
}

// The field names must match those that `AccountFrom` reads. A field added on one side only falls
// back to its default at the next load.
JsonValue ToJson(const Account& account)
{
    JsonValue::Array achievements;
    for (const auto& [id, date] : account.Achievements)
        achievements.push_back(JsonValue::Members{{"id", id}, {"date", date}});
    JsonValue::Array spins;
    for (const auto& spin : account.UnclaimedSpins)
        spins.push_back(JsonValue::Members{{"id", spin.Id},
                                           {"type", spin.Type},
                                           {"segment", spin.Segment},
                                           {"winningIndex", spin.WinningIndex},
                                           {"double", spin.IsDouble}});
    return JsonValue::Members{
        {"uid", account.Uid},
        {"kind", std::string(KindName(account.Kind))},
        {"name", account.Name},
        {"identity", account.Identity},
        {"email", account.Email},
        {"emailVerified", account.EmailVerified},
        {"emailRewardGiven", account.EmailRewardGiven},
        {"chips", account.Chips},
        {"tickets", account.Tickets},
        {"boughtChips", account.BoughtChips},
        {"totalExperience", account.TotalExperience},
        {"vipPoints", account.VipPoints},
        {"gameCount", account.GameCount},
        {"winCount", account.WinCount},
        {"status", account.Status},
        {"suspendedUntil", account.SuspendedUntil},
        {"created", account.CreatedAt},
        {"lastSeen", account.LastSeenAt},
        {"lastPurchase", account.LastPurchaseAt},
        {"dailyBonusClaimed", account.DailyBonusClaimedAt},
        {"bonusChipOfferUntil", account.BonusChipOfferUntil},
        {"campaignBoughtDay", account.CampaignBoughtDay},
        {"dailyBonusStreak", account.DailyBonusStreak},
        {"unclaimedSpins", std::move(spins)},
        {"lastSpinId", account.LastSpinId},
        {"freeSpinAt", account.FreeSpinAt},
        {"rewardStage", account.RewardStage},
        {"rewardStep", account.RewardStep},
        {"rewardLadderStarted", account.RewardLadderStartedAt},
        {"stickyRewardRestsUntil", account.StickyRewardRestsUntil},
        {"friends", UidArray(account.Friends)},
        {"friendGiftsFrom", UidArray(account.FriendGiftsFrom)},
        {"friendGiftDay", account.FriendGiftDay},
        {"friendGiftsSentTo", UidArray(account.FriendGiftsSentTo)},
        {"friendGiftsCollected", account.FriendGiftsCollected},
        {"watchAndPlayDay", account.WatchAndPlayDay},
        {"watchAndPlaysUsed", account.WatchAndPlaysUsed},
        {"pairFinishes", account.PairFinishes},
        {"wildFinishes", account.WildFinishes},
        {"achievements", std::move(achievements)},
        {"thisWeek", TallyJson(account.ThisWeek)},
        {"lastWeek", TallyJson(account.LastWeek)},
    };
}

std::int64_t Integer(const JsonValue& json, std::string_view name)
{
    const auto* value = json.Find(name);
    return value ? value->AsInt64() : 0;
}

bool Boolean(const JsonValue& json, std::string_view name)
{
    const auto* value = json.Find(name);
    return value && value->AsBool();
}

// Reads what `ToJson` wrote. An absent field becomes 0, false or empty text, except where that
// would be a meaningful value of its own.
Account AccountFrom(const JsonValue& json)
{
    auto integer = [&](std::string_view name) { return Integer(json, name); };
    auto boolean = [&](std::string_view name) { return Boolean(json, name); };
    auto text = [&](std::string_view name) {
        const auto* value = json.Find(name);
        return value ? value->AsString() : std::string();
    };
    Account account;
    account.Uid = integer("uid");
    account.Kind = KindOf(text("kind"));
    account.Name = text("name");
    account.Identity = text("identity");
    account.Email = text("email");
    account.EmailVerified = boolean("emailVerified");
    account.EmailRewardGiven = boolean("emailRewardGiven");
    account.Chips = integer("chips");
    account.Tickets = integer("tickets");
    account.BoughtChips = integer("boughtChips");
    account.TotalExperience = integer("totalExperience");
    account.VipPoints = integer("vipPoints");
    account.GameCount = integer("gameCount");
    account.WinCount = integer("winCount");
    account.Status = static_cast<int>(integer("status"));
    account.SuspendedUntil = integer("suspendedUntil");
    account.CreatedAt = integer("created");
    account.LastSeenAt = integer("lastSeen");
    account.LastPurchaseAt = integer("lastPurchase");
    account.DailyBonusClaimedAt = integer("dailyBonusClaimed");
    account.BonusChipOfferUntil = integer("bonusChipOfferUntil");
    // Day 0 is a real day, so an absent field must leave the default of -1, which means never
    // bought.
    if (json.Find("campaignBoughtDay"))
        account.CampaignBoughtDay = integer("campaignBoughtDay");
    account.DailyBonusStreak = static_cast<int>(integer("dailyBonusStreak"));
    account.LastSpinId = integer("lastSpinId");
    account.FreeSpinAt = integer("freeSpinAt");
    // Stage and step count from 1, so the usual 0 for an absent field would name a place that is
    // not on the ladder.
    account.RewardStage = static_cast<int>(json.Find("rewardStage") ? integer("rewardStage") : 1);
    account.RewardStep = static_cast<int>(json.Find("rewardStep") ? integer("rewardStep") : 1);
    account.RewardLadderStartedAt = integer("rewardLadderStarted");
    account.StickyRewardRestsUntil = integer("stickyRewardRestsUntil");
    if (const auto* spins = json.Find("unclaimedSpins")) {
        for (const auto& spin : spins->AsArray())
            account.UnclaimedSpins.push_back({Integer(spin, "id"), static_cast<int>(Integer(spin, "type")),
                                              static_cast<int>(Integer(spin, "segment")),
                                              static_cast<int>(Integer(spin, "winningIndex")),
                                              Boolean(spin, "double")});
    }
    account.Friends = UidsOf(json, "friends");
    account.FriendGiftsFrom = UidsOf(json, "friendGiftsFrom");
    account.FriendGiftDay = integer("friendGiftDay");
    account.FriendGiftsSentTo = UidsOf(json, "friendGiftsSentTo");
    account.FriendGiftsCollected = static_cast<int>(integer("friendGiftsCollected"));
    account.WatchAndPlayDay = integer("watchAndPlayDay");
    account.WatchAndPlaysUsed = static_cast<int>(integer("watchAndPlaysUsed"));
    account.PairFinishes = integer("pairFinishes");
    account.WildFinishes = integer("wildFinishes");
    // Should an id occur twice, the later entry's date wins.
    if (const auto* achievements = json.Find("achievements"))
        for (const auto& achievement : achievements->AsArray())
            account.Achievements[static_cast<int>(Integer(achievement, "id"))] = Integer(achievement, "date");
    // The pairs hold pointers so that one loop can fill both tallies; a week absent from the file
    // keeps its zeros.
    for (auto [name, tally] : {std::pair{"thisWeek", &account.ThisWeek}, std::pair{"lastWeek", &account.LastWeek}})
        if (const auto* week = json.Find(name))
            *tally = WeekTally{.Week = Integer(*week, "week"),
                               .ChipsWon = Integer(*week, "chipsWon"),
                               .SafesWon = Integer(*week, "safesWon"),
                               .RacesWon = Integer(*week, "racesWon")};
    return account;
}

} // namespace

// Gathers the differing bits of all positions instead of stopping at the first difference, so the
// time depends on the length and not on where the texts part. Two empty texts count as equal,
// which is why callers that search by token turn an empty one away first.
bool SameSecret(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The clock and the seed are read from `_options`, as the parameter has been moved from;
// `_options` must therefore be declared before both members. Loading takes no lock because no
// other thread can hold the object yet.
State::State(StateOptions options) :
    _options(std::move(options)), _clock(_options.Clock ? _options.Clock : &SystemClock()), _random(_options.Seed)
{
    Load();
}

// Kind and identity together name an account, so the same text as a social id and as an e-mail
// address gives two accounts. For a known account the given name is ignored and only the time of
// the last visit changes. The flag in the result is true when the account was made here.
State::SignInResult State::SignIn(AccountKind kind, std::string_view identity, std::string_view name)
{
    std::lock_guard lock(_mutex);
    const auto now = _clock->UtcNow().ToUnixMilliseconds();
    for (auto& [uid, account] : _accounts) {
        if (account.Kind == kind && account.Identity == identity) {
            account.LastSeenAt = now;
            SaveLocked();
            return {account, false};
        }
    }
    Account account;
    account.Uid = _nextUid++;
    account.Kind = kind;
    account.Identity = std::string(identity);
    // The number runs from 1000 to 9999: a draw whose remainder is 5 gives "Guest 1005".
    account.Name = name.empty() ? "Guest " + std::to_string(1000 + _random() % 9000) : std::string(name);
    // For this kind the identity is the address itself. It still starts out as unverified.
    if (kind == AccountKind::Email)
        account.Email = account.Identity;
    account.Chips = _options.StartingChips;
    account.CreatedAt = now;
    account.LastSeenAt = now;
    _accounts.emplace(account.Uid, account);
    SaveLocked();
    return {account, true};
}

std::optional<Account> State::Find(std::int64_t uid) const
{
    std::lock_guard lock(_mutex);
    const auto found = _accounts.find(uid);
    if (found == _accounts.end())
        return std::nullopt;
    return found->second;
}

std::vector<Account> State::All() const
{
    std::lock_guard lock(_mutex);
    std::vector<Account> accounts;
    for (const auto& [uid, account] : _accounts)
        accounts.push_back(account);
    return accounts;
}

void State::Save(const Account& account)
{
    std::lock_guard lock(_mutex);
    _accounts[account.Uid] = account;
    // Keeps the counter above uids chosen by the caller, so a later sign-in cannot be given one of
    // them. Saving uid 500 while the counter is at 12 moves it to 501.
    _nextUid = std::max(_nextUid, account.Uid + 1);
    SaveLocked();
}

bool State::Update(std::int64_t uid, const std::function<void(Account&)>& change)
{
    std::lock_guard lock(_mutex);
    auto* account = FindLocked(uid);
    if (!account)
        return false;
    // Runs with the lock held, so the two servers' changes follow one another instead of
    // overwriting each other.
    change(*account);
    // The change may have assigned a whole new record; the uid must go on matching the key under
    // which the map holds it.
    account->Uid = uid;
    SaveLocked();
    return true;
}

std::optional<std::int64_t> State::AddChips(std::int64_t uid, std::int64_t amount)
{
    std::lock_guard lock(_mutex);
    auto* account = FindLocked(uid);
    // A negative amount spends. With 100 chips, -100 leaves 0 while -150 is refused and changes
    // nothing. Check and change share one lock, so two spenders cannot both use the same chips.
    if (!account || account->Chips + amount < 0)
        return std::nullopt;
    account->Chips += amount;
    SaveLocked();
    return account->Chips;
}

std::optional<std::int64_t> State::AddTickets(std::int64_t uid, std::int64_t amount)
{
    std::lock_guard lock(_mutex);
    auto* account = FindLocked(uid);
    // As with chips, none means no such account or too few tickets, and the balance is untouched
    // in both cases.
    if (!account || account->Tickets + amount < 0)
        return std::nullopt;
    account->Tickets += amount;
    SaveLocked();
    return account->Tickets;
}

std::optional<LevelProgress> State::AddExperience(std::int64_t uid, std::int64_t amount)
{
    std::lock_guard lock(_mutex);
    auto* account = FindLocked(uid);
    if (!account)
        return std::nullopt;
    // A loss larger than the total is cut off at 0 here, not refused as for chips: 50 less 80
    // gives 0.
    account->TotalExperience = std::max<std::int64_t>(account->TotalExperience + amount, 0);
    SaveLocked();
    return ProgressOf(account->TotalExperience);
}

bool State::MakeFriends(std::int64_t uid, std::int64_t other)
{
    std::lock_guard lock(_mutex);
    auto* first = FindLocked(uid);
    auto* second = FindLocked(other);
    // Equal pointers mean that both uids are the same, and nobody can befriend themselves.
    if (!first || !second || first == second)
        return false;
    // Each side is looked up first, so a repeated call adds no duplicate, and a friendship listed
    // on one side only is completed.
    auto befriend = [](Account& account, std::int64_t friendUid) {
        if (std::find(account.Friends.begin(), account.Friends.end(), friendUid) == account.Friends.end())
            account.Friends.push_back(friendUid);
    };
    befriend(*first, other);
    befriend(*second, uid);
    SaveLocked();
    return true;
}

bool State::EndFriendship(std::int64_t uid, std::int64_t other)
{
    std::lock_guard lock(_mutex);
    auto* first = FindLocked(uid);
    auto* second = FindLocked(other);
    if (!first || !second || first == second)
        return false;
    // Erasing what is not there does nothing, so ending a friendship that never was also returns
    // true.
    std::erase(first->Friends, other);
    std::erase(second->Friends, uid);
    SaveLocked();
    return true;
}

// A user has one session at a time: a new one replaces the old, whose three tokens stop working at
// once. Nothing is saved, so a restart asks everyone to log in again.
LoginTokens State::IssueSession(std::int64_t uid)
{
    std::lock_guard lock(_mutex);
    LoginTokens session{uid, NewToken(), NewToken(), NewToken()};
    _sessions[uid] = session;
    return session;
}

std::optional<std::int64_t> State::UserOfToken(std::string_view token) const
{
    if (token.empty())
        return std::nullopt;
    std::lock_guard lock(_mutex);
    for (const auto& [uid, session] : _sessions)
        if (SameSecret(session.WebToken, token))
            return uid;
    return std::nullopt;
}

bool State::CheckGameSignIn(std::int64_t uid, std::string_view webToken, std::string_view secret) const
{
    std::lock_guard lock(_mutex);
    // Looked up by uid first, so a token that belongs to another user does not pass.
    const auto found = _sessions.find(uid);
    if (found == _sessions.end())
        return false;
    // Both compared in full, so the time taken tells nothing of which one was wrong.
    const bool tokenMatches = SameSecret(found->second.WebToken, webToken);
    const bool secretMatches = SameSecret(found->second.GameSecret, secret);
    return tokenMatches && secretMatches;
}

// Works like `UserOfToken` but compares the session's maker token, so neither kind of token is
// accepted in place of the other.
std::optional<std::int64_t> State::UserOfMakerToken(std::string_view token) const
{
    if (token.empty())
        return std::nullopt;
    std::lock_guard lock(_mutex);
    for (const auto& [uid, session] : _sessions)
        if (SameSecret(session.MakerToken, token))
            return uid;
    return std::nullopt;
}

// A key names one set. Issuing under a key in use replaces that set, whichever user held it. The
// caller must keep the returned token and secret, as they cannot be read back later.
TokenSet State::IssueTokenSet(std::int64_t uid, std::string key)
{
    std::lock_guard lock(_mutex);
    TokenSet set{std::move(key), uid, NewToken(), NewToken()};
    // Uses `set.Key`, as `key` itself was moved from one line above.
    _tokenSets[set.Key] = {uid, Digest(set.Token), Digest(set.Secret)};
    SaveLocked();
    return set;
}

std::optional<TokenSet> State::FindTokenSet(std::string_view token) const
{
    if (token.empty())
        return std::nullopt;
    // Only digests are stored, so the given token is digested as well before the search. This
    // needs no shared data and is done before taking the lock.
    const auto digest = Digest(token);
    std::lock_guard lock(_mutex);
    // The token and secret of the result stay empty, since their plain text is not kept; callers
    // learn the key and the user.
    for (const auto& [key, stored] : _tokenSets)
        if (SameSecret(stored.TokenDigest, digest))
            return TokenSet{key, stored.Uid, {}, {}};
    return std::nullopt;
}

// Trades a valid token and secret for new ones under the same key and user. An unknown key, a
// wrong token and a wrong secret all give none, without telling which it was.
std::optional<TokenSet> State::RefreshTokenSet(std::string_view key, std::string_view token, std::string_view secret)
{
    std::lock_guard lock(_mutex);
    const auto found = _tokenSets.find(key);
    if (found == _tokenSets.end())
        return std::nullopt;
    const bool tokenMatches = SameSecret(found->second.TokenDigest, Digest(token));
    const bool secretMatches = SameSecret(found->second.SecretDigest, Digest(secret));
    if (!tokenMatches || !secretMatches)
        return std::nullopt;
    TokenSet set{found->first, found->second.Uid, NewToken(), NewToken()};
    // Overwrites both digests, so the pair just presented is refused if it comes a second time.
    found->second = {set.Uid, Digest(set.Token), Digest(set.Secret)};
    SaveLocked();
    return set;
}

// Returns true once for each key, for things that may happen a single time.
bool State::FirstTime(std::string_view key)
{
    std::lock_guard lock(_mutex);
    // Inserting tells in one step whether the key was new, so of two simultaneous callers just one
    // gets true.
    if (!_happened.emplace(key).second)
        return false;
    // Saved so that a restart does not let the same thing happen again.
    SaveLocked();
    return true;
}

bool State::Happened(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _happened.contains(key);
}

std::string State::IssueEmailCode(std::string_view email)
{
    std::lock_guard lock(_mutex);
    // Lies between 100000 and 999999, so it has six digits without padding: a remainder of 23456
    // gives 123456.
    auto code = std::to_string(100'000 + _random() % 900'000);
    // A new code replaces the address's former one, along with its used mark and its age.
    _emailCodes[std::string(email)] = MailedCode{.Code = code, .IssuedAt = _clock->UtcNow()};
    // Without a data folder the code reaches the caller through the return value alone.
    if (!_options.DataFolder.empty()) {
        // The sandbox mails nothing: the code is printed where a person running it by hand can read it.
        const std::string line = std::string(email) + " " + code + "\n";
        std::cerr << "quadrel-sandbox: e-mail code for " << line;
        std::ofstream mailbox(_options.DataFolder / MailboxFile, std::ios::app);
        mailbox << line;
    }
    return code;
}

// Turns a mailed code into a token that `CheckEmailToken` accepts for the same address. `why` may
// be null, and it is written only on a refusal.
std::optional<std::string> State::RedeemEmailCode(std::string_view email, std::string_view code, EmailCodeRefusal* why)
{
    std::lock_guard lock(_mutex);
    const auto refuse = [why](EmailCodeRefusal refusal) {
        if (why)
            *why = refusal;
        return std::nullopt;
    };
    const auto found = _emailCodes.find(email);
    // Checked first, so only someone who has the right code learns that it was used or has
    // expired.
    if (found == _emailCodes.end() || code.empty() || !SameSecret(found->second.Code, code))
        return refuse(EmailCodeRefusal::Wrong);
    if (found->second.Used)
        return refuse(EmailCodeRefusal::Used);
    // A code exactly as old as the lifetime still passes. One that is both used and too old was
    // already reported as used.
    if (_clock->UtcNow() - found->second.IssuedAt > EmailCodeLifetime)
        return refuse(EmailCodeRefusal::Expired);
    // Marked rather than erased, so a second attempt is told `Used` instead of `Wrong`.
    found->second.Used = true;
    auto token = NewToken();
    // One token is kept per address; redeeming a newer code ends the earlier token.
    _emailTokens[std::string(email)] = token;
    return token;
}

// Checking does not use the token up, so it can be presented several times.
bool State::CheckEmailToken(std::string_view email, std::string_view token) const
{
    std::lock_guard lock(_mutex);
    const auto found = _emailTokens.find(email);
    return found != _emailTokens.end() && !token.empty() && SameSecret(found->second, token);
}

std::uint64_t State::NextRandom()
{
    // Drawing changes the generator, which guest names and e-mail codes share, so it needs the
    // lock too.
    std::lock_guard lock(_mutex);
    return _random();
}

// The pointer leads into the map, so it may be used only while the caller holds the lock.
Account* State::FindLocked(std::int64_t uid)
{
    const auto found = _accounts.find(uid);
    return found == _accounts.end() ? nullptr : &found->second;
}

void State::Load()
{
    if (_options.DataFolder.empty())
        return;
    const auto file = _options.DataFolder / FileName;
    const auto text = Platform::TryReadFile(file);
    // No text to read means a new sandbox: the state starts out empty.
    if (!text)
        return;
    try {
        const auto json = JsonValue::Parse(*text);
        if (const auto* next = json.Find("nextUid"))
            _nextUid = next->AsInt64();
        if (const auto* sets = json.Find("tokenSets")) {
            for (const auto& entry : sets->AsArray()) {
                const auto* key = entry.Find("key");
                const auto* uid = entry.Find("uid");
                const auto* token = entry.Find("tokenDigest");
                const auto* secret = entry.Find("secretDigest");
                // An entry that lacks one of its four fields is left out, and the rest still load.
                if (key && uid && token && secret)
                    _tokenSets[key->AsString()] = {uid->AsInt64(), token->AsString(), secret->AsString()};
            }
        }
        if (const auto* happened = json.Find("happened"))
            for (const auto& key : happened->AsArray())
                _happened.insert(key.AsString());
        if (const auto* accounts = json.Find("accounts")) {
            for (const auto& entry : accounts->AsArray()) {
                auto account = AccountFrom(entry);
                // Guards against a counter that is absent or too low in the file, which would give
                // out a taken uid. It comes before the next line because that one moves the
                // account away.
                _nextUid = std::max(_nextUid, account.Uid + 1);
                _accounts.emplace(account.Uid, std::move(account));
            }
        }
    } catch (const Runtime::Exception& error) {
        // Refuses to start instead of going on with an empty state, as the next save would then
        // write over the damaged file and what might still be recovered from it.
        throw StateException("The sandbox state " + file.string() + " is damaged (" + error.Message() +
                             "); move it away to start afresh");
    }
}

// Writes the whole state, not just what changed, so its cost grows with the number of accounts.
// The caller must hold the lock, or the maps could change while they are being read.
void State::SaveLocked() const
{
    if (_options.DataFolder.empty())
        return;
    JsonValue::Array accounts;
    for (const auto& [uid, account] : _accounts)
        accounts.push_back(ToJson(account));
    JsonValue::Array sets;
    for (const auto& [key, stored] : _tokenSets)
        sets.push_back(JsonValue::Members{{"key", key},
                                          {"uid", stored.Uid},
                                          {"tokenDigest", stored.TokenDigest},
                                          {"secretDigest", stored.SecretDigest}});
    const JsonValue json = JsonValue::Members{
        {"version", FileVersion},
        {"nextUid", _nextUid},
        {"accounts", std::move(accounts)},
        {"tokenSets", std::move(sets)},
        {"happened", JsonValue::Array(_happened.begin(), _happened.end())},
    };
    Platform::WriteFileAtomically(_options.DataFolder / FileName, json.ToString());
}

} // namespace Sandbox
