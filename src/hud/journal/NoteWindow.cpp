/*
 * Builds the page records of both journal sections from fixed tables when the window is created,
 * and hides the two section switches while the saved note counter is zero. Activation listens to
 * the switches and turns the pathologist's on; deactivation stops listening and turns the
 * entomologist's off. The records stay in two lists in table order.
 */
#include "hud/journal/NoteWindow.h"

#include <array>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(NoteWindow);

namespace {

// The name is the stem of the page's terms, and the icon is an index into the window's icon list,
// not the page's position in the table.
struct PathologistPage {
  std::string_view name;
  std::string_view photo;
  int icon;
};

constexpr std::array<PathologistPage, 10> kPathologist{{
    {"Walkers", "NPCs/Bloodless", 10},
    {"Bolters", "NPCs/Flush", 1},
    {"Moaners", "NPCs/Zikhtel", 6},
    {"Rabid_Dogs", "NPCs/ApocalypseDog", 8},
    {"Crawlers", "NPCs/Headcrab", 4},
    {"Snakeheads", "NPCs/Snakehead", 9},
    {"Punchers", "NPCs/Jock", 7},
    {"Barbers", "NPCs/Barber", 0},
    {"Boomers", "NPCs/Sinker", 2},
    {"Butchers", "NPCs/Butcher", 3},
}};

constexpr std::array<std::string_view, 7> kEntomologist{
    "Mind_of_hive", "Hierarchy_of_hive", "Destruction_Syndrome", "Key_to_solution",
    "Parasite",     "Mutation",          "Reproduction",
};

// "Walkers" gives the chapter term "Journal/Walkers" and the description term
// "Journal/Walkers_Desc". The photo name is passed on as it is, so an empty one stays empty.
NoteRecord Record(std::string_view name, std::string_view photo, engine::SpritePtr icon) {
  const std::string chapter = "Journal/" + std::string(name);
  return {chapter, chapter + "_Desc", std::string(photo), std::move(icon)};
}

}  // namespace

void NoteWindow::Describe(engine::TypeDescription& t) {
  t.Field("notePhotoText", &NoteWindow::notePhotoText);
  t.Field("noteText", &NoteWindow::noteText);
  t.Field("noteContent", &NoteWindow::noteContent);
  t.Field("notePageButton", &NoteWindow::notePageButton);
  t.Field("pageButtonsContainer", &NoteWindow::pageButtonsContainer);
  t.Field("scrollSnap", &NoteWindow::scrollSnap);
  t.Field("icons", &NoteWindow::icons);
  t.Field("pathologistButton", &NoteWindow::pathologistButton);
  t.Field("entomologistButton", &NoteWindow::entomologistButton);
  t.Field("lenght", &NoteWindow::lenght);
  t.Method("OnNotes1", &NoteWindow::OnNotes1);
  t.Method("OnNotes2", &NoteWindow::OnNotes2);
}

void NoteWindow::OnCreate() {
  notes1.clear();
  notes2.clear();
  for (const PathologistPage& page : kPathologist) {
    // The highest index is 10, so showing every icon takes a list of 11. With 8 icons, Walkers
    // (10), Rabid_Dogs (8) and Snakeheads (9) go without.
    const auto index = static_cast<size_t>(page.icon);
    // A window with fewer icons leaves the page without one.
    notes1.push_back(Record(page.name, page.photo, index < icons.size() ? icons[index] : nullptr));
  }
  for (std::string_view name : kEntomologist) notes2.push_back(Record(name, "", nullptr));
  notesCounter = GP_PlayerPrefs::GetInt(kNotesCounterKey, 0);
  if (notesCounter == 0) {
    if (engine::Toggle* button = pathologistButton.Get()) button->gameObject().SetActive(false);
    if (engine::Toggle* button = entomologistButton.Get()) button->gameObject().SetActive(false);
  }
}

void NoteWindow::OnActivate() {
  if (engine::Toggle* button = pathologistButton.Get()) {
    // The listener is attached first, so it is already in place for a change made by the next
    // line.
    notes1Toggled_ = button->onValueChanged.AddListener(*this, [this](bool on) { OnNotes1(on); });
    button->IsOn(true);
  }
  if (engine::Toggle* button = entomologistButton.Get())
    notes2Toggled_ = button->onValueChanged.AddListener(*this, [this](bool on) { OnNotes2(on); });
}

void NoteWindow::OnDeactivate() {
  // Both listeners go before the switch is turned off, so this reset does not reach OnNotes2.
  notes1Toggled_.Disconnect();
  notes2Toggled_.Disconnect();
  if (engine::Toggle* button = entomologistButton.Get()) button->IsOn(false);
}

void NoteWindow::OnNotes1(bool) {}

void NoteWindow::OnNotes2(bool) {}

void NoteWindow::CreateNotes(const std::vector<NoteRecord>&, engine::GameObject*) {}
