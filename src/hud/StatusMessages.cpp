// The HUD's message queues: item and experience pop-ups drained through two pools of rows, and
// the hero-state line (hungry, thirsty, quest and story messages).
#include <algorithm>
#include <chrono>
#include <string_view>

#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/FloatingTextMy.h"
#include "hud/Status.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

namespace {

constexpr std::string_view kHungryTerm = "UI_In_Game/Hungry_Label";
constexpr std::string_view kHungryFallback = "Can arrange snack ? ";
constexpr std::string_view kThirstyTerm = "UI_In_Game/Thirsty_Label";
constexpr std::string_view kThirstyFallback = "Maybe a little water?";
constexpr std::string_view kShowTrigger = "show";
const glm::vec4 kClear{1, 1, 1, 0};
const glm::vec4 kWhite{1, 1, 1, 1};

using Pool = std::vector<engine::Ref<FloatingTextMy>>;

// Fills the pool once; a pool that already has rows is left alone, so a repeated call adds
// nothing. If a copy fails, building stops and the pool keeps the rows made so far.
void BuildPool(Pool& pool, const engine::Ref<engine::GameObject>& rowTemplate,
               const engine::Ref<engine::GameObject>& root) {
  if (!pool.empty() || !rowTemplate) return;
  for (std::size_t i = 0; i < Status::kPoolSize; ++i) {
    engine::GameObject* copy = rowTemplate->engine().Instantiate(rowTemplate.Get(), root.Get());
    if (copy == nullptr) return;
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
    copy->transform().LocalScale({1, 1, 1});
    // Drain takes an inactive row as free, so every new row has to start switched off.
    copy->SetActive(false);
    // A template without a row component still takes a place, so a pool never outgrows ten.
    FloatingTextMy* row = copy->GetComponent<FloatingTextMy>();
    if (row == nullptr) row = copy->AddComponent<FloatingTextMy>();
    pool.emplace_back(row);
  }
}

// One step of a pop-up queue: at most one row a frame and one a `step`.
void Drain(std::deque<std::string>& queue, float& timer, float step, const Pool& pool, float frameTime) {
  // With nothing queued and the timer run out there is nothing to count. The timer then rests at
  // or below zero, so the next entry added can show on the first frame that takes it below zero.
  if (queue.empty() && timer <= 0) return;
  timer -= frameTime;
  // The timer must go below zero, not just reach it. With a step of 1 and frames of 0.25, the
  // fourth frame brings it to 0 and still waits; the fifth, at -0.25, shows the next entry.
  if (timer >= 0 || queue.empty()) return;
  // A row counts as free while its own active flag is off. Drain only switches rows on, so a row
  // can be used again only after something else has switched it off.
  const auto free = std::find_if(pool.begin(), pool.end(), [](const engine::Ref<FloatingTextMy>& row) {
    return row && !row->gameObject().ActiveSelf();
  });
  if (free == pool.end()) return;  // every row still shows: the entry waits
  FloatingTextMy& row = **free;
  row.gameObject().SetActive(true);
  row.SetText(queue.front(), true);
  // The wait restarts only when a row was really shown. While the pool is full the timer stays
  // below zero, so the entry goes out on the first frame with a free row.
  timer = step;
  queue.pop_front();
}

// A missing inventory or parent window counts as not visible, so it doesn't hold back the
// hero-state line.
bool InventoryVisible() {
  auto* inventory = Tessaro::Inventory::InventoryWindow::Instance();
  if (inventory == nullptr) return false;
  auto* window = inventory->gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>();
  return window != nullptr && window->isVisible();
}

bool Shown(const engine::Ref<engine::Text>& label) {
  return label && label->gameObject().ActiveInHierarchy() && label->Enabled();
}

// The animator is enabled first because AddQuestMessage may have switched it off.
void PlayShow(engine::Component& label) {
  if (auto* animator = label.gameObject().GetComponentInParent<engine::Animator>()) {
    animator->Enabled(true);
    animator->SetTrigger(kShowTrigger);
  }
}

// Keeps at most one entry per state. While the level is low, repeated stat changes add no second
// entry; once it has recovered, the waiting entry is removed before it can show.
void QueueOrDrop(std::deque<StateHero>& queue, StateHeroEnum state, bool low, std::string_view term,
                 std::string_view fallback) {
  const auto isState = [state](const StateHero& entry) { return entry.state == state; };
  if (!low) {
    std::erase_if(queue, isState);
    return;
  }
  if (std::none_of(queue.begin(), queue.end(), isState))
    queue.emplace_back(state, Velkin::Pallimor::TranslateOr(term, fallback));
}

}  // namespace

void Status::DescribeMessagesAndHints(engine::TypeDescription& t) {
  t.Field("tinctureItem_0", &Status::tinctureItem_0);
  t.Field("tinctureItem_1", &Status::tinctureItem_1);
  t.Field("xpBooster", &Status::xpBooster);
  t.Field("JoysticTutorial", &Status::JoysticTutorial);
  t.Field("CraftTutorial", &Status::CraftTutorial);
  t.Field("BuildingTutorial", &Status::BuildingTutorial);
  t.Field("AutoTutorial", &Status::AutoTutorial);
  t.Field("StateHeroText", &Status::StateHeroText);
  t.Field("StateHeroIcon", &Status::StateHeroIcon);
  t.Field("QuestMessageText", &Status::QuestMessageText);
  t.Field("StateHeroTimeDef", &Status::StateHeroTimeDef);
  t.Field("SpriteHeroHungry", &Status::SpriteHeroHungry);
  t.Field("SpriteHeroThirsty", &Status::SpriteHeroThirsty);
  t.Field("AddItemInfoTemplate", &Status::AddItemInfoTemplate);
  t.Field("AddItemInfoRoot", &Status::AddItemInfoRoot);
  t.Field("EXPInfoTemplate", &Status::EXPInfoTemplate);
  t.Field("EXPInfoRoot", &Status::EXPInfoRoot);
  // These four names are the strings the hint code passes to Invoke, so a rename has to be made in
  // both places.
  t.Method("DisableJoysticHint", &Status::DisableJoysticHint);
  t.Method("DisableAutoHint", &Status::DisableAutoHint);
  t.Method("DisableCraftHint", &Status::DisableCraftHint);
  t.Method("DisableBuildingHint", &Status::DisableBuildingHint);
}

void Status::OnFrame() {
  StateHeroShow();
  AddItemInfoShow();
  EXPInfoShow();
}

// A count of 3 and the name Wood give "+3 Wood". AddMessage uses the same queue, so items and
// plain messages appear in the order they were added.
void Status::AddItemInfo(const std::string& itemName, std::uint32_t itemCount) {
  AddItemInfoList.push_back("+" + std::to_string(itemCount) + " " + itemName);
}

void Status::AddMessage(const std::string& message) { AddItemInfoList.push_back(message); }

void Status::AddExpInfo(std::int32_t AddEXP) { EXPInfoList.push_back("+" + std::to_string(AddEXP) + " EXP"); }

// A quest message pushes everything else out: waiting entries are dropped, older quest messages
// included, and the line on screen is blanked at once. An empty message returns before any of this
// and leaves the current line alone.
void Status::AddQuestMessage(const std::string& message) {
  if (message.empty()) return;
  StateHeroListClear(true);
  if (StateHeroIcon) {
    StateHeroIcon->sprite = nullptr;
    StateHeroIcon->color = kClear;
  }
  // Zero ends the wait of the previous line. The next frame with a positive frame time takes the
  // timer below zero, and the quest entry can come out.
  StateHeroTimer = 0;
  if (StateHeroText) {
    StateHeroText->text.clear();
    StateHeroText->color = kClear;
    // The animation is stopped while the line is blank; PlayShow enables the animator again for
    // the next hungry or thirsty line.
    if (auto* animator = StateHeroText->gameObject().GetComponentInParent<engine::Animator>())
      animator->Enabled(false);
    if (auto* back = StateHeroText->gameObject().GetComponentInParent<engine::Image>()) back->color = kClear;
  }
  StateHeroList.emplace_back(StateHeroEnum::Quest, message);
}

// Messages that come too soon are dropped, not queued, and a gap of exactly kZombyMessageSeconds
// is still too soon. A refused message doesn't move lastMsgTime, so a steady stream still gets one
// through after each gap. The UTC clock keeps the gap free of time zone and daylight saving
// shifts.
void Status::AddZombyMessage(const std::string& message) {
  const platform::DateTime now = platform::Current().Clock().UtcNow();
  if (now - lastMsgTime <= std::chrono::seconds(kZombyMessageSeconds)) return;
  AddQuestMessage(message);
  lastMsgTime = now;
}

// True empties the whole queue, and the second step then finds nothing to do. False removes only
// the entries that are not quest messages.
void Status::StateHeroListClear(bool flagAll) {
  if (flagAll) StateHeroList.clear();
  std::erase_if(StateHeroList, [](const StateHero& entry) { return entry.state != StateHeroEnum::Quest; });
}

// The level is read from GameManager, not from the stat passed in. A level equal to kHungryLevel
// already counts as hungry, and water is held against the same limit.
void Status::StatHungerChanged(Velkin::Pallimor::Stat* /*stat*/) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  QueueOrDrop(StateHeroList, StateHeroEnum::Hungry, manager->hunger() <= kHungryLevel, kHungryTerm,
              kHungryFallback);
}

void Status::StatWaterChanged(Velkin::Pallimor::Stat* /*stat*/) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  QueueOrDrop(StateHeroList, StateHeroEnum::Thirsty, manager->water() <= kHungryLevel, kThirstyTerm,
              kThirstyFallback);
}

// Shows one entry at a time. Each shown entry sets the timer to its own display time, and the next
// one is taken only after that has run below zero.
void Status::StateHeroShow() {
  if (StateHeroList.empty() && StateHeroTimer <= 0) return;
  StateHeroTimer -= engine().Time().DeltaTime();
  if (StateHeroTimer >= 0 || StateHeroList.empty()) return;
  // The entry waits, while the timer keeps falling, until the line can be seen.
  if (!Shown(StateHeroText) || InventoryVisible()) return;
  // The entry is copied because pop_front destroys the one in the queue, and its text is still
  // needed below.
  const StateHero entry = StateHeroList.front();
  StateHeroList.pop_front();
  GameManager* manager = GameManager::Instance();
  switch (entry.state) {
    case StateHeroEnum::Hungry:
    case StateHeroEnum::Thirsty: {
      const bool hungry = entry.state == StateHeroEnum::Hungry;
      // The level is checked again because the entry may have waited a long time. On the early
      // return the timer is not restarted and stays below zero, which lets the following entry
      // come up without a pause.
      const float level = manager == nullptr ? 100 : hungry ? manager->hunger() : manager->water();
      // Eaten or drunk meanwhile: dropped, and the next entry is taken on the next frame.
      if (level > kHungryLevel) return;
      if (StateHeroIcon) {
        StateHeroIcon->sprite = hungry ? SpriteHeroHungry : SpriteHeroThirsty;
        StateHeroIcon->color = kWhite;
      }
      // The text is looked up again here; only the quest case shows the text stored in the entry.
      StateHeroText->text = hungry ? Velkin::Pallimor::TranslateOr(kHungryTerm, kHungryFallback)
                                   : Velkin::Pallimor::TranslateOr(kThirstyTerm, kThirstyFallback);
      // The engine's animations carry no colour curves: the line takes back the alpha that a
      // quest message cleared.
      StateHeroText->color = kWhite;
      if (auto* back = StateHeroText->gameObject().GetComponentInParent<engine::Image>())
        back->color = kWhite;
      PlayShow(*StateHeroText);
      StateHeroTimer = StateHeroTimeDef;
      return;
    }
    // Quest text goes to its own label and the hero-state line is emptied. If that label is
    // missing, the entry is still used up and its display time still runs.
    case StateHeroEnum::Quest:
      if (StateHeroIcon) StateHeroIcon->sprite = nullptr;
      StateHeroText->text.clear();
      if (QuestMessageText) {
        QuestMessageText->text = entry.text;
        PlayShow(*QuestMessageText);
      }
      StateHeroTimer = kQuestLineSeconds;
      return;
    // An entry of another state shows nothing and only holds the queue for its time.
    default: StateHeroTimer = kNoneLineSeconds; return;
  }
}

// Until CreateItemInfoShowPool has filled the pool, no row is free and the entries wait in the
// list. The experience queue depends on CreateEXPInfoShowPool in the same way.
void Status::AddItemInfoShow() {
  Drain(AddItemInfoList, AddItemInfoTimer, kItemInfoStep, ItemInfoShowPool, engine().Time().DeltaTime());
}

void Status::EXPInfoShow() {
  Drain(EXPInfoList, EXPInfoTimer, kExpInfoStep, EXPInfoShowPool, engine().Time().DeltaTime());
}

void Status::CreateItemInfoShowPool() { BuildPool(ItemInfoShowPool, AddItemInfoTemplate, AddItemInfoRoot); }

void Status::CreateEXPInfoShowPool() { BuildPool(EXPInfoShowPool, EXPInfoTemplate, EXPInfoRoot); }
