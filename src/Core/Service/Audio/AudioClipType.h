#pragma once

#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

enum class AudioClipType {
    LobbyBackground = 0,
    ButtonClick = 1,
    Coins = 2,
    FiveSec = 3,
    InAppPurchase = 4,
    LevelUp = 5,
    Lost = 6,
    MyTurn = 7,
    TileTick = 8,
    Win = 9,
    BonusCollect = 10,
    SuperWheelBackground = 11,
    SuperWheelTick = 12,
    SuperWheelWin = 13
};
QUADREL_ENUM(AudioClipType, LobbyBackground, ButtonClick, Coins, FiveSec, InAppPurchase, LevelUp, Lost, MyTurn,
             TileTick, Win, BonusCollect, SuperWheelBackground, SuperWheelTick, SuperWheelWin)

struct AudioClipEntry
{
    AudioClipType AudioClipType = AudioClipType::ButtonClick;
    /// A packaged sound, such as "Sounds/ButtonClick.wav".
    std::string AudioClip;

    void MapJson(Platform::JsonFields& json);
};

/// The clip of every sound of the game, packaged as "Data/AudioClipsData.json".
struct AudioClipsData
{
    std::vector<AudioClipEntry> AudioClipEntries;

    /// The clip of the first entry of that type.
    std::optional<std::string> GetClipByType(AudioClipType type) const;
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
