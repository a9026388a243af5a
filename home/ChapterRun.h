#pragma once

namespace Gameplay {
struct GameInfo;
}

namespace Home {

struct ChapterConfigData;
class ChapterModel;

// Fills the hand-over record for a run of chapter chapterIndex: its objective, its full
// rewards, its enemy multipliers and its objective's cave, with no talent bonuses and no result
// yet.
// Throws std::out_of_range for an index outside the catalogue.
void PrepareChapterRun(Gameplay::GameInfo& info, const ChapterConfigData& config, int chapterIndex);

// Applied on coming home from a run: a win on the top chapter unlocks the next one and selects
// it. Winning the last chapter keeps it the top one, since there is none after it. Returns
// whether a chapter was unlocked; any other result changes nothing.
bool UnlockAfterRun(ChapterModel& model, const Gameplay::GameInfo& info, const ChapterConfigData& config);

} // namespace Home
