#pragma once
// The journal window: the pathologist's and the entomologist's sections as page records, and
// their two switches, hidden until the player has found a note.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

// One journal page as terms: chapter name, description, photo name (may be empty), icon.
struct NoteRecord {
  std::string chapterName;
  std::string description;
  std::string photoName;
  engine::SpritePtr icon;
};

class NoteWindow : public engine::Component {
 public:
  static constexpr std::string_view kNotesCounterKey = "NotesCounter";

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The section switches' handlers and the page builder: the pages are scene content.
  void OnNotes1(bool value);
  void OnNotes2(bool value);
  void CreateNotes(const std::vector<NoteRecord>& list, engine::GameObject* pageTemplate);

  engine::Ref<engine::GameObject> notePhotoText;
  engine::Ref<engine::GameObject> noteText;
  engine::Ref<engine::GameObject> noteContent;
  engine::Ref<engine::GameObject> notePageButton;
  engine::Ref<engine::GameObject> pageButtonsContainer;
  engine::Ref<engine::GameObject> scrollSnap;
  std::vector<engine::SpritePtr> icons;
  engine::Ref<engine::Toggle> pathologistButton;
  engine::Ref<engine::Toggle> entomologistButton;
  std::vector<NoteRecord> notes1;
  std::vector<NoteRecord> notes2;
  int32_t lenght = 0;
  int32_t notesCounter = 0;

 private:
  engine::Connection notes1Toggled_;
  engine::Connection notes2Toggled_;
};
