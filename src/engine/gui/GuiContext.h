#pragma once
// The immediate-mode GUI of OnDrawGui, per engine. Every control call is recorded with its
// screen rectangle (top-left origin, y downwards, in pixels), the part left by the groups and
// scroll views it lies in, its style, skin and text. Presses come from scripted input, answered
// in the next pass: a click at a point goes to the control on top there (the lowest depth, then
// the one drawn last, as placed in the last pass), a click on a caption to the first enabled
// button with that caption; typed text goes to the focused text field.
//
// Each frame's pass starts with the engine's GUI step; the controls of the last pass stay
// readable until the next one starts.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/KeyCode.h"
#include "engine/resources/Sprite.h"

namespace engine {

class GuiContext : public EngineModule {
 public:
  explicit GuiContext(Engine& engine);
  static GuiContext* Current();

  // Drawing state.
  const GuiSkinPtr& Skin() const { return skin_; }
  void Skin(GuiSkinPtr skin) { skin_ = skin ? std::move(skin) : std::make_shared<GuiSkin>(); }
  int32_t Depth() const { return depth_; }
  void Depth(int32_t depth) { depth_ = depth; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled) { enabled_ = enabled; }

  // Controls.
  void Box(const Rect& r, std::string_view text = {}, std::string_view style = "box");
  void Label(const Rect& r, std::string_view text, std::string_view style = "label");
  bool Button(const Rect& r, std::string_view text, std::string_view style = "button");
  // The text after this pass's typing, cut at maxLength UTF-16 units (no limit when negative).
  std::string TextField(const Rect& r, std::string_view text, int32_t maxLength = -1,
                        std::string_view style = "textfield");
  bool Toggle(const Rect& r, bool value, std::string_view text, std::string_view style = "toggle");
  void DrawTexture(const Rect& r, const SpritePtr& texture);
  void BeginGroup(const Rect& r, std::string_view text = {}, std::string_view style = {});
  void EndGroup();
  // The scroll position, moved by scripted scrolling for this view.
  glm::vec2 BeginScrollView(const Rect& position, glm::vec2 scroll, const Rect& view);
  void EndScrollView();

  // The pointer in GUI coordinates, and keys pressed this frame.
  glm::vec2 MousePosition() const;
  bool KeyDown(KeyCode key) const;

  // Scripted input, answered in the next pass.
  void ClickAt(const glm::vec2& guiPoint);
  void ClickButton(std::string_view caption);
  void Type(std::string_view text);
  // Focuses the n-th text field (0-based) of the next pass.
  void FocusTextField(int32_t ordinal) { focused_field_ = ordinal; }
  // Scrolls the n-th scroll view of the next pass by `delta`.
  void Scroll(int32_t ordinal, const glm::vec2& delta) { queued_.scrolls.push_back({ordinal, delta}); }

  // The last pass.
  const std::vector<GuiControl>& Controls() const { return controls_; }
  const GuiControl* Find(GuiControlKind kind, std::string_view text) const;
  // Balanced groups and scroll views: a pass that leaves one open is reported and closed.
  void BeginPass();

 private:
  struct Clip {
    glm::vec2 offset;
    Rect area;
    bool scroll;
  };
  GuiControl& Record(GuiControlKind kind, const Rect& r, std::string_view text, std::string_view style);
  bool TakeClick(const GuiControl& control);
  void CloseOpenClips();

  // Scripted input queued for the next pass; the pass answers from `active_`, and what it
  // leaves unused is dropped.
  struct PendingScroll {
    int32_t ordinal;
    glm::vec2 delta;
  };
  struct Click {
    glm::vec2 point;
    bool resolved = false;  // placed against the last pass
    std::optional<std::pair<GuiControlKind, int32_t>> target;
  };
  struct Scripted {
    std::vector<Click> clicks;
    std::vector<std::string> captions;
    std::string typed;
    std::vector<PendingScroll> scrolls;
  };

  Engine& engine_;
  GuiSkinPtr skin_ = std::make_shared<GuiSkin>();
  int32_t depth_ = 0;
  bool enabled_ = true;
  std::vector<GuiControl> controls_;
  std::vector<Clip> clips_;
  Scripted queued_, active_;
  int32_t focused_field_ = -1;
  std::map<GuiControlKind, int32_t> ordinals_;
  int32_t field_count_ = 0;
  int32_t scroll_count_ = 0;
};

}  // namespace engine
