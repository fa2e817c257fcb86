/*
 * Classifies a row of tiles in the constructor, then answers where further tiles may join and cuts
 * or mends the row. The tests fill in the index, colour and start fields that scoring and
 * `GetJoinIndices` later read, so these must stay in step with the tiles. A join in front of a run
 * therefore lowers `_runStartIndex`, and `RecallJoin` raises it again. Fake jokers are judged
 * through `FaceOf`, which needs a numbered tile as the indicator, because `Successor` throws for
 * anything else.
 */
#include "Core/Game/TileSet.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// The number after 13 when a run wraps round to 1.
constexpr int WrappedOne = Tile::MaxTileIndex + 1;

} // namespace

TileSet::TileSet(std::vector<TilePtr> tiles, int indicator) : _tiles(std::move(tiles)), _indicator(indicator)
{
    // The order settles rows that fit two kinds: a 7 with two wild tiles passes as a group before
    // the run test is reached.
    if (TestPair())
        _sortType = Sort::Pair;
    else if (TestGroup())
        _sortType = Sort::Group;
    else if (TestRun(false))
        _sortType = Sort::Run;
    else if (TestRun(true)) {
        _sortType = Sort::Run;
        _isReversed = true;
    }
    CalculateScores();
}

TileSet::Face TileSet::FaceOf(const Tile& tile) const
{
    return tile.IsFakeJoker() ? ReplicaFace() : Face{tile.Index(), tile.Color(), tile.IsJoker()};
}

TileSet::Face TileSet::ReplicaFace() const
{
    const Tile replica = Tile::CreateFakeJokerReplica(_indicator);
    return {replica.Index(), replica.Color(), false};
}

bool TileSet::TestPair()
{
    if (Count() != PairCount)
        return false;
    const Tile& first = *_tiles[0];
    const Tile& second = *_tiles[1];
    if (first.IsJoker() || second.IsJoker()) {
        // A wild tile pairs with anything, and the pair takes the face of the tile that is not
        // wild; two wild tiles keep their own face.
        const Face face = FaceOf(first.IsJoker() && !second.IsJoker() ? second : first);
        _pairIndex = face.Index;
        _pairColor = face.Color;
        return true;
    }
    if (first.IsFakeJoker() && second.IsFakeJoker())
        return true;
    if (first.Index() != second.Index() || first.Color() != second.Color())
        return false;
    _pairIndex = first.Index();
    _pairColor = first.Color();
    return true;
}

bool TileSet::TestGroup()
{
    if (Count() < MinGroupCount || Count() > MaxGroupCount)
        return false;
    std::vector<Face> faces;
    int fakeJokers = 0;
    for (const TilePtr& tile : _tiles) {
        if (tile->IsJoker())
            continue;
        if (tile->IsFakeJoker())
            ++fakeJokers;
        else
            faces.push_back(FaceOf(*tile));
    }
    // The replica is worked out even when there are no fake jokers, so a row of three or four
    // tiles needs an indicator from 0 to 103. Two fake jokers bring the same colour twice and fail
    // the check below.
    faces.insert(faces.end(), fakeJokers, ReplicaFace());
    if (faces.empty())
        return false;
    _groupIndex = faces.front().Index;
    for (auto face = faces.begin(); face != faces.end(); ++face) {
        if (face->Index != _groupIndex)
            return false;
        if (std::any_of(faces.begin(), face, [&](const Face& before) { return before.Color == face->Color; }))
            return false;
    }
    return true;
}

bool TileSet::TestRun(bool reversed)
{
    if (Count() < MinRunCount)
        return false;
    std::vector<Face> faces;
    for (const TilePtr& tile : _tiles)
        faces.push_back(FaceOf(*tile));
    // Only the copied faces are turned round; `_tiles` keeps its layout until `Reverse` is called.
    if (reversed)
        std::ranges::reverse(faces);

    const auto first = std::ranges::find_if(faces, [](const Face& face) { return !face.IsWild; });
    if (first == faces.end())
        return false;
    const int leadingWilds = static_cast<int>(first - faces.begin());
    _runStartIndex = first->Index;
    _runColor = first->Color;
    // Leading wild tiles need numbers from 1 upwards: two of them before a 3 stand for 1 and 2,
    // but before a 2 they would reach 0.
    if (leadingWilds >= first->Index)
        return false;

    // `last` is the number reached so far, with 14 for a 1 after 13. So 12, 13, 1 passes, while a
    // following 2 or wild tile fails, as nothing continues past 14.
    int last = first->Index;
    for (auto face = first + 1; face != faces.end(); ++face) {
        if (face->IsWild) {
            if (++last > WrappedOne)
                return false;
        } else if (face->Color != _runColor) {
            return false;
        } else if (face->Index == last + 1) {
            ++last;
        } else if (last == Tile::MaxTileIndex && face->Index == Tile::MinTileIndex) {
            last = WrappedOne;
        } else {
            return false;
        }
    }
    _runStartIndex = first->Index - leadingWilds;
    return true;
}

TilePtr TileSet::Last() const
{
    return _tiles.empty() ? nullptr : _tiles.back();
}

void TileSet::Reverse()
{
    if (_isReversed)
        std::ranges::reverse(_tiles);
}

void TileSet::CalculateScores()
{
    switch (_sortType) {
    // The sum of consecutive numbers, with wild tiles counted as what they stand for: 5, 6, 7
    // gives 3 * 5 + 3 = 18. In 12, 13, 1 the last tile counts as 14, giving 39.
    case Sort::Run: _totalScore = Count() * _runStartIndex + Count() * (Count() - 1) / 2; break;
    case Sort::Group: _totalScore = Count() * _groupIndex; break;
    case Sort::Pair: _totalScore = 1; break;
    case Sort::Unsorted: _totalScore = 0; break;
    }
    _penaltyScore = 0;
    for (const TilePtr& tile : _tiles) {
        if (tile->IsJoker())
            _penaltyScore += WildTilePenalty;
        else
            _penaltyScore += FaceOf(*tile).Index;
    }
}

std::vector<int> TileSet::GetJoinIndices(const Tile& tile) const
{
    const Face joining = FaceOf(tile);
    std::vector<int> indices;
    const auto addWildPositions = [&](auto&& accept) {
        for (int position = 0; position < Count(); ++position)
            if (_tiles[position]->IsJoker() && accept(position))
                indices.push_back(position);
    };

    switch (_sortType) {
    case Sort::Run:
        if (!joining.IsWild && joining.Color != _runColor)
            break;
        if (_runStartIndex - 1 > 0 && (joining.IsWild || joining.Index == _runStartIndex - 1))
            indices.push_back(-1);
        // Nothing joins behind 13, not even a 1 or a wild tile: the wrap is accepted only when the
        // row is classified.
        if (_runStartIndex + Count() <= Tile::MaxTileIndex &&
            (joining.IsWild || joining.Index == _runStartIndex + Count()))
            indices.push_back(Count());
        // A plain tile may take over a wild one that stands for its number: in a run from 5, the
        // wild tile at position 1 gives way to a 6.
        if (!joining.IsWild)
            addWildPositions([&](int position) { return _runStartIndex + position == joining.Index; });
        break;
    case Sort::Group: {
        if (!joining.IsWild) {
            // Identifiers 5 and 57 are the same face in two decks, so comparing modulo 52 refuses
            // a second copy. Fake jokers are matched among themselves, since their own identifiers
            // say nothing about the face they stand for.
            const bool taken = std::ranges::any_of(_tiles, [&](const TilePtr& member) {
                return tile.IsFakeJoker()
                           ? member->IsFakeJoker()
                           : !member->IsFakeJoker() && member->Id() % Tile::DeckCount == tile.Id() % Tile::DeckCount;
            });
            if (taken || joining.Index != _groupIndex)
                break;
        }
        // A group below four tiles offers one end only, behind for numbers up to 7 and in front
        // for higher ones. A full group can only swap out a wild tile.
        if (Count() < MaxGroupCount)
            indices.push_back(_groupIndex <= 7 ? Count() : -1);
        else if (!joining.IsWild)
            addWildPositions([](int) { return true; });
        break;
    }
    case Sort::Pair:
        if (joining.Index == _pairIndex && joining.Color == _pairColor)
            addWildPositions([](int) { return true; });
        break;
    case Sort::Unsorted: break;
    }
    return indices;
}

bool TileSet::CanJoinAt(const Tile& tile, int index) const
{
    const std::vector<int> indices = GetJoinIndices(tile);
    return std::ranges::find(indices, index) != indices.end();
}

bool TileSet::TryToJoinTileAt(const TilePtr& tile, int index, TilePtr& replacedTile)
{
    replacedTile = nullptr;
    if (!CanJoinAt(*tile, index))
        return false;
    if (index == -1) {
        _tiles.insert(_tiles.begin(), tile);
        if (IsRun())
            --_runStartIndex;
    } else if (index == Count()) {
        _tiles.push_back(tile);
    } else {
        replacedTile = std::exchange(_tiles[index], tile);
    }
    return true;
}

// The first position wins, so a wild tile that fits both ends of a run goes in front. `index` is
// -1 after a failure and also after a join in front; only the return value tells them apart.
bool TileSet::TryToJoinTile(const TilePtr& tile, int& index, TilePtr& replacedTile)
{
    index = -1;
    replacedTile = nullptr;
    if (!IsSorted())
        return false;
    const std::vector<int> indices = GetJoinIndices(*tile);
    if (indices.empty())
        return false;
    index = indices.front();
    TryToJoinTileAt(tile, index, replacedTile);
    CalculateScores();
    return true;
}

// `index` is where the joined tile sits now, so a join made at -1 is recalled with 0. An index
// outside the row makes `at` throw.
TilePtr TileSet::RecallJoin(const TilePtr& replacementTile, int index)
{
    TilePtr joined = _tiles.at(index);
    if (replacementTile) {
        _tiles[index] = replacementTile;
    } else {
        _tiles.erase(_tiles.begin() + index);
        // Only an insertion in front lowered the start; undoing a replacement leaves it where it is.
        if (index == 0 && IsRun())
            ++_runStartIndex;
    }
    CalculateScores();
    return joined;
}

std::vector<TileSetPtr> TileSet::Split()
{
    std::vector<TileSetPtr> pieces{shared_from_this()};
    if (!CanSplit())
        return pieces;
    std::vector<TilePtr> rest(_tiles.begin() + MinGroupCount, _tiles.end());
    _tiles.resize(MinGroupCount);
    CalculateScores();
    auto from = rest.begin();
    // Cutting three only while more than five remain leaves a last piece of three to five: 13
    // tiles become 3, 3, 3 and 4.
    while (rest.end() - from > MaxTileSetLength) {
        pieces.push_back(std::make_shared<TileSet>(std::vector<TilePtr>(from, from + MinGroupCount), _indicator));
        from += MinGroupCount;
    }
    pieces.push_back(std::make_shared<TileSet>(std::vector<TilePtr>(from, rest.end()), _indicator));
    return pieces;
}

std::vector<TileSetPtr> TileSet::SplitTileWithIndices(std::span<const int> indices)
{
    std::vector<TileSetPtr> tail;
    // Working from the back keeps the earlier positions valid while the row shrinks. Nine tiles
    // cut at 3 and 6 give up the last three first, then the middle three; the reversed insert
    // below restores their order. A cut at 0 leaves this set empty.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        const auto from = _tiles.begin() + std::clamp(*index, 0, Count());
        tail.push_back(std::make_shared<TileSet>(std::vector<TilePtr>(from, _tiles.end()), _indicator));
        _tiles.erase(from, _tiles.end());
    }
    CalculateScores();
    std::vector<TileSetPtr> pieces{shared_from_this()};
    pieces.insert(pieces.end(), tail.rbegin(), tail.rend());
    return pieces;
}

std::vector<TileSetPtr> TileSet::SplitTileWithStartIndex(int startIndex)
{
    const int indices[]{startIndex};
    return SplitTileWithIndices(indices);
}

// Pass only the tail pieces, in order: this set already holds the head, and inserting a vector's
// own range into itself is undefined behaviour. The pieces keep their tiles.
void TileSet::UnSplit(std::span<const TileSetPtr> sets)
{
    for (const TileSetPtr& set : sets)
        _tiles.insert(_tiles.end(), set->_tiles.begin(), set->_tiles.end());
    CalculateScores();
}

} // namespace Quadrel::Core
