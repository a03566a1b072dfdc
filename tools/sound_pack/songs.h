// The seven music tracks, each composed in a file of its own.
#pragma once

#include "tools/sound_pack/sequencer.h"

namespace sound_pack {

const Song* safe_zone_song();       // "安全地帯": calm first rooms of a chapter
const Song* stage_song();           // "空中終了": the lively music of most stages
const Song* boss_song();            // "最強の敵達": chapter bosses
const Song* heavy_battle_song();    // "重い戦い": December's final battle
const Song* little_devil_song();    // "小さな悪魔の物語": the last boss
const Song* ending_gallery_song();  // "終わりに備えて": the first ending
const Song* night_road_song();      // "夜道に見る未来": the second ending, the credits

}  // namespace sound_pack
