// The mailbox at 10, 100 and 1,000 slots: posting into the one slot that merges (a scan of every
// slot) and taking the last unit of slot 0 (every later slot shifts down). Both walk the slots
// once, so the cost per slot should hold as the box grows (goal: 1,000 within 2 times of 100).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "store/mailbox/StoreMailBox.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

// Slots 0 .. n-2 of other items, slot n-1 the first aid the posts merge into.
void FillSlots(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    const std::string at = platform::culture::FormatInt(i);
    GP_PlayerPrefs::SetInt("MailsItem_" + at, i == n - 1 ? 22 : 1000 + i);
    GP_PlayerPrefs::SetInt("MailsNumber_" + at, 1);
    GP_PlayerPrefs::SetInt("MailsTimer_" + at, 0);
    GP_PlayerPrefs::SetString("MailBoxTimer_" + at, "0");
  }
  GP_PlayerPrefs::SetInt("MailsCount", n);
}

void PostMerged(benchmark::State& state) {
  bench::BenchServices services;
  engine::Engine engine;
  FillSlots(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) StoreMailBox::NewMailItem(22, 1, 0);
}
BENCHMARK(PostMerged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void TakeLastOfSlotZero(benchmark::State& state) {
  bench::BenchServices services;
  engine::Engine engine;
  StoreMailBox* box = engine.CreateObject("Store")->AddComponent<StoreMailBox>();
  const auto n = static_cast<std::int32_t>(state.range(0));
  FillSlots(n);
  for (auto _ : state) {
    box->DeleteMailItem(0);
    state.PauseTiming();
    // Back to n slots: one more at the end.
    const std::string at = platform::culture::FormatInt(n - 1);
    GP_PlayerPrefs::SetInt("MailsItem_" + at, 2000);
    GP_PlayerPrefs::SetInt("MailsNumber_" + at, 1);
    GP_PlayerPrefs::SetInt("MailsTimer_" + at, 0);
    GP_PlayerPrefs::SetString("MailBoxTimer_" + at, "0");
    GP_PlayerPrefs::SetInt("MailsCount", n);
    state.ResumeTiming();
  }
}
BENCHMARK(TakeLastOfSlotZero)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"posting, per slot: 1,000 slots / 100", "PostMerged/1000", "PostMerged/100", 2, 0.1},
       {"posting, per slot: 100 slots / 10", "PostMerged/100", "PostMerged/10", 0, 0.1},
       {"the shift, per slot: 1,000 slots / 100", "TakeLastOfSlotZero/1000", "TakeLastOfSlotZero/100", 2,
        0.1},
       {"the shift, per slot: 100 slots / 10", "TakeLastOfSlotZero/100", "TakeLastOfSlotZero/10", 0, 0.1}});
}
