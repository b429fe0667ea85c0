#pragma once
// One numbered page button of the journal: switching it on glides the paging view
// "NotesScrollView" to its page.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class ScrollSnapRect;

class NotePageButton : public engine::Component {
 public:
  static constexpr std::string_view kScrollView = "NotesScrollView";
  static constexpr std::string_view kContent = "Content";

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnPage(bool value);

  int32_t numberPage = 0;
  int32_t border = 0;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<ScrollSnapRect> scrollSnap;
  engine::Ref<engine::GameObject> content;

 private:
  engine::Connection toggled_;
};
