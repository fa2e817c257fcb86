#pragma once

// The one list of the game server's result codes, the "resultCode" of a reply (a few records call it "error_code").
// A handler that compares a code, and a model or service that it hands one to, names it from here; the number itself
// is written nowhere else, and tools/check-message-ids fails on a handler that compares a bare one. Beyond success
// and the refusals that any message may carry, a code means something only for its message: the same number names
// different refusals of different messages, so each group says whose codes it holds. Like MessageId.h, this header
// includes nothing.
//
// The refusals that a handler passes on to be read as an enumeration are named by that enumeration: entering a room
// as `JoinRoomResult`, creating a table as `CreateTableStatus` and joining one as `JoinTableError`
// (Core/Service/Rooms/RoomResults.h), sitting down as `SitError` (Core/Remote/Game/Response/TableEntryResponses.h),
// and a refused claim to have finished a hand as `Constants::GameEndStatus`.
namespace Quadrel::Core::ResultCode {

// Any message.
inline constexpr int Ok = 0;
inline constexpr int NotEnoughCoins = 1;
inline constexpr int BlockUserNotAllowThisOperation = -25;

/// Not the server's: what a handler whose callers wait for an answer is given in place of a reply that it could not
/// read, or that lacks what it must apply.
inline constexpr int Unreadable = -2147483647 - 1;

// Sign-in (Authenticate).
/// The account is barred under the rules for digital services: the ban data's `Dsa` kind of ban.
inline constexpr int DsaBan = 100;

// The play of a hand (DrawTile, ThrowTile).
/// A draw or discard that the server made for a player whose turn ran out; it is applied as any other move, marked
/// as automatic. Every other code but `Ok` refuses the move.
inline constexpr int AutoPlay = 50;

// The table chat (ChatMessage).
/// The user is barred from the chat.
inline constexpr int ChatBanned = 2;

// The timed mode's lobby (VuredEnter, VuredPlayNow, VuredCancelPlayNow).
namespace Vured {
inline constexpr int GenericError = 1;
/// The mode's window of play has ended.
inline constexpr int ClosedEventError = 2;
inline constexpr int ClosedTableError = 3;
/// The server found too few chips, which the client never sends a request without.
inline constexpr int OutOfChipsError = 4;
inline constexpr int TooGoodError = 5;
} // namespace Vured

// The start of a tournament run (VedozoStart).
namespace Vedozo {
/// The race is closed.
inline constexpr int ClosedEventError = 1;
inline constexpr int NotEnoughCurrencyError = 3;
inline constexpr int AlreadyJoinedToEvent = 4;
inline constexpr int NotEnteredToVedozoError = 5;
} // namespace Vedozo

} // namespace Quadrel::Core::ResultCode
