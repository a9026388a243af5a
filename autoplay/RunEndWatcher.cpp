/*
 * Copies the chapter and result out of the bound GameInfo on each Update, clearing the result
 * while none is set, and works out the coin total again from the balance.
 */
#include "autoplay/RunEndWatcher.h"

#include "autoplay/AutoplaySummary.h"
#include "frame/Injector.h"
#include "gameplay/run/GameInfo.h"
#include "lib/currency/CurrencyModel.h"

namespace Autoplay {
namespace {
const char* ResultName(Gameplay::GameResult result) {
  switch (result) {
  case Gameplay::GameResult::Win:
    return "Win";
  case Gameplay::GameResult::Lose:
    return "Lose";
  case Gameplay::GameResult::GaveUp:
    return "GaveUp";
  }
  return "?";
}
} // namespace

RunEndWatcher::RunEndWatcher(AutoplaySummary& summary) : _summary(summary), _coinsBefore(summary.coinsEarned) {}

void RunEndWatcher::Update(Kiv::Injection::Injector& injector) {
  if (const auto* info = injector.Get<Gameplay::GameInfo>()) {
    _summary.chapter = info->chapterIndex + 1;
    if (info->GameResult)
      _summary.result = ResultName(*info->GameResult);
    else
      _summary.result.reset();
  }
  // Without an id: the player's coins, never the run's resources.
  if (auto* coins = injector.Get<Kiv::Currency::CurrencyModel>()) {
    const double balance = coins->GetValue("coin");
    if (!_coinsAtStart) _coinsAtStart = balance;
    // Measured from a fixed start, so repeated calls never count coins twice: 10 from before, a
    // start of 100 and a balance of 130 give 40.
    _summary.coinsEarned = _coinsBefore + balance - *_coinsAtStart;
  }
}

} // namespace Autoplay
