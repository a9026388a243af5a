/*
 * Carries chapter data into a run's GameInfo before it starts, and turns the result in that same
 * record into chapter progress afterwards. Both functions work only on the objects passed in.
 */
#include "home/ChapterRun.h"

#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/run/GameInfo.h"
#include "home/ChapterConfigData.h"
#include "home/ChapterModel.h"
#include "lib/currency/CurrencyData.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Home {

void PrepareChapterRun(Gameplay::GameInfo& info, const ChapterConfigData& config, int chapterIndex) {
  // Checked before the first write, so a bad index leaves info untouched.
  if (chapterIndex < 0 || chapterIndex > config.LastChapterIndex())
    throw std::out_of_range(fmt::format("no chapter {} among {} chapters", chapterIndex, config.chapters.size()));
  const ChapterData& chapter = config.chapters[static_cast<size_t>(chapterIndex)];
  info.chapterIndex = chapterIndex;
  info.objectiveIndex = chapter.ObjectiveIndex;
  // The record may hold an earlier run's data, so lists are emptied before filling.
  info.rewards.clear();
  for (const RewardData& reward : chapter.Rewards())
    info.rewards.push_back({reward.CurrencyData->Uid, reward.Quantity});
  info.Modifiers.clear();
  info.GameResult.reset();
  // A base of 1.5 gives chapter 2 a multiplier of 3; a base of 0.4 gives 0.8, which is raised to
  // 1.
  info.enemyHpMultiplier = config.EnemyHpMultiplier(chapterIndex);
  info.enemyAttackPowerMultiplier = config.EnemyAttackPowerMultiplier(chapterIndex);
  info.mapData = chapter.Objective ? chapter.Objective->MapData() : nullptr;
}

bool UnlockAfterRun(ChapterModel& model, const Gameplay::GameInfo& info, const ChapterConfigData& config) {
  const int top = model.ChapterSave().TopChapterIndex;
  // Replaying chapter 1 when the top is 3 unlocks nothing.
  if (info.GameResult != Gameplay::GameResult::Win || info.chapterIndex != top || top >= config.LastChapterIndex())
    return false;
  // The top moves first, so selection listeners find the chapter already unlocked.
  model.ChangeTopChapter(top + 1);
  model.ChangeSelection(top + 1);
  return true;
}

} // namespace Home
