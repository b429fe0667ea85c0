// The item windows' share of a drag: the bag test scene with its shipped windows, the inventory
// grown to 60 slots, one drag through the event system (press, six moves, release) that swaps
// two stacks, with the box and the character windows open beside the inventory (the game's drop
// rules by open window, the ray casts over three windows) and, as the reference, with the
// inventory alone. Also one pass of the layout fixer over the character window on a screen twice
// as wide as high, against the same call on a 16:9 screen, where it changes nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "crafting/layout/Interface.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/UIWindow.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

using Velkin::Pallimor::ItemCollectionBase;

constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSlots = 60;

struct BagScene {
  bench::BenchServices services;
  engine::Engine engine;
  ItemCollectionBase* inventory = nullptr;
  engine::GameObject* character = nullptr;
  bool ready = false;

  BagScene(int width, bool besideWindows) {
    Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    engine.Scenes().ContentRoot(content);
    engine.Templates().ContentRoot(content);
    engine.Module<engine::Resources>().ContentRoot(content);
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::EventSystem>().ReadsInput(false);
    engine.Module<engine::Screen>().SetResolution(width, 1080);
    engine::GameObject* kept = engine::GameObject::Create("GameState");
    engine.KeepAcrossScenes(*kept);
    kept->AddComponent<GameManager>();
    if (!engine.Scenes().LoadScene("TestBag")) return;
    engine::GameObject* window = engine::GameObject::Find("InventoryWindow");
    character = engine::GameObject::Find("CharacterWindow");
    if (window == nullptr || character == nullptr) return;
    inventory = window->GetComponent<ItemCollectionBase>();
    inventory->Resize(kSlots, true);
    window->GetComponent<Velkin::General::UI::UIWindow>()->Show();
    // The crate's range handler finds the player in the first steps.
    engine.Step(kFrame);
    engine.Step(kFrame);
    if (besideWindows) {
      character->GetComponent<Velkin::General::UI::UIWindow>()->Show();
      auto* crate = engine::GameObject::Find("Crate");
      if (crate == nullptr || !crate->GetComponent<Velkin::General::TriggerBase>()->Use()) return;
    }
    auto database = Velkin::Pallimor::ItemManager::instance()->database;
    auto meat = database->Item(ItemName::Food_Meat)->Clone();
    meat->currentStackSize(8);
    auto water = database->Item(ItemName::Food_Water)->Clone();
    water->currentStackSize(3);
    inventory->SetItem(0, meat, true);
    inventory->SetItem(kSlots - 1, water, true);
    engine.Step(kFrame);
    engine.Step(kFrame);
    ready = SlotObject(0) != nullptr && SlotObject(kSlots - 1) != nullptr;
  }

  Velkin::Pallimor::ItemCollectionSlotUI* SlotObject(uint32_t index) const {
    auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*inventory)[index]);
    return shown != nullptr ? dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUI*>(shown->view()) : nullptr;
  }
  glm::vec2 Slot(uint32_t index) const { return SlotObject(index)->screenSpaceRect().Center(); }

  // One drag from the first slot to the last, or back: the two stacks swap each time.
  void Drop(bool back) {
    const glm::vec2 first = Slot(0), last = Slot(kSlots - 1);
    engine::EventSystem& events = engine.Module<engine::EventSystem>();
    events.PointerMove(back ? last : first);
    events.Drag(back ? last : first, back ? first : last, 6);
  }
};

void ItemDrop(benchmark::State& state) {
  BagScene scene(1920, state.range(0) != 0);
  if (!scene.ready) {
    state.SkipWithError("the bag scene did not load");
    return;
  }
  bool back = false;
  for (auto _ : state) {
    scene.Drop(back);
    back = !back;
  }
  if ((*scene.inventory)[0]->item() == nullptr) state.SkipWithError("the drop moved nothing");
  state.SetLabel(state.range(0) != 0 ? "60 slots, box and character open" : "60 slots, inventory alone");
}
BENCHMARK(ItemDrop)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void CharacterLayout(benchmark::State& state) {
  BagScene scene(static_cast<int>(state.range(0)), false);
  if (scene.character == nullptr) {
    state.SkipWithError("the bag scene did not load");
    return;
  }
  for (auto _ : state) Tessaro::Inventory::Interface::Character(scene.character);
  state.SetLabel(state.range(0) == 2160 ? "2160 x 1080: every rule" : "1920 x 1080: nothing to change");
}
BENCHMARK(CharacterLayout)->Arg(2160)->Arg(1920)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"drop with box and character / inventory alone", "ItemDrop/1", "ItemDrop/0"},
       {"character layout pass 2160 / 1920", "CharacterLayout/2160", "CharacterLayout/1920"}});
}
