/*
 * Runs an immediate-mode GUI in passes: BeginPass swaps in the scripted input queued since the
 * last one, then each control call records itself and answers from that input at once. Positions
 * pass through a stack of clips, which groups and scroll views push and pop to shift and cut what
 * is drawn inside them. A control is known from one pass to the next by its kind and its ordinal,
 * so answers rely on controls being drawn in a steady order. Depth, enabled state, skin and the
 * focused field carry over between passes.
 */
#include "engine/gui/GuiContext.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextUnits.h"

namespace engine {

GuiContext::GuiContext(Engine& engine) : engine_(engine) {
  // The hook holds this object's address, so the context must exist whenever the hook runs.
  engine.AddHook(Phase::Gui, [this] { BeginPass(); });
}

GuiContext* GuiContext::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<GuiContext>() : nullptr;
}

// Clearing the stack keeps a forgotten clip from shifting and cutting the controls of the next
// pass.
void GuiContext::CloseOpenClips() {
  if (!clips_.empty()) Report(LogLevel::Warning, "gui: a group or scroll view was left open");
  clips_.clear();
}

namespace {
// Other kinds don't block a click: a label drawn over a button leaves the button reachable.
bool TakesClicks(GuiControlKind kind) {
  return kind == GuiControlKind::Button || kind == GuiControlKind::Toggle ||
         kind == GuiControlKind::TextField;
}
}  // namespace

void GuiContext::BeginPass() {
  CloseOpenClips();
  // Replacing active_ drops input the last pass didn't use. Input queued from now on waits for the
  // pass after this one.
  active_ = std::move(queued_);
  queued_ = Scripted{};
  // A click goes to the control on top where it lands in the last pass: the lowest depth,
  // then the one drawn last. After an empty pass, the first control of this pass that it hits.
  for (Click& click : active_.clicks) {
    // With nothing recorded to test against, the click stays unresolved and TakeClick compares its
    // point directly.
    if (controls_.empty()) continue;
    // Set even when nothing is hit; the empty target then matches no control, so the click is lost
    // rather than landing on something that has moved there.
    click.resolved = true;
    const GuiControl* best = nullptr;
    for (const GuiControl& c : controls_) {
      if (!TakesClicks(c.kind) || !c.enabled || !c.Visible() || !c.clipped.Contains(click.point)) continue;
      // The "or equal" lets a later control win a tie: with depths 0, -1, -1 in drawing order, the
      // third is chosen.
      if (best == nullptr || c.depth <= best->depth) best = &c;
    }
    if (best != nullptr) click.target = std::make_pair(best->kind, best->ordinal);
  }
  // Only now may the old controls go, since the clicks above were placed against them.
  controls_.clear();
  ordinals_.clear();
  field_count_ = 0;
  scroll_count_ = 0;
}

// The returned reference points into controls_ and is good only until the next Record, which may
// move the vector's storage.
GuiControl& GuiContext::Record(GuiControlKind kind, const Rect& r, std::string_view text,
                               std::string_view style) {
  GuiControl c;
  c.kind = kind;
  glm::vec2 offset = clips_.empty() ? glm::vec2(0) : clips_.back().offset;
  c.rect = Rect{r.x + offset.x, r.y + offset.y, r.width, r.height};
  // The enclosing area was itself clipped when pushed, so cutting against the innermost clip
  // covers all the outer ones.
  c.clipped = clips_.empty() ? c.rect : c.rect.ClippedTo(clips_.back().area);
  c.style = std::string(style);
  c.skin = skin_->Name();
  c.text = std::string(text);
  c.depth = depth_;
  c.enabled = enabled_;
  c.ordinal = ordinals_[kind]++;
  controls_.push_back(std::move(c));
  return controls_.back();
}

// Uses up at most one click per call, so one click can't press two controls. A resolved click
// needs the same kind and ordinal, even if the control has moved since.
bool GuiContext::TakeClick(const GuiControl& control) {
  if (!control.enabled || !control.Visible()) return false;
  auto& clicks = active_.clicks;
  for (auto it = clicks.begin(); it != clicks.end(); ++it) {
    bool hit = it->resolved ? it->target == std::make_pair(control.kind, control.ordinal)
                            : control.clipped.Contains(it->point);
    if (hit) {
      clicks.erase(it);
      return true;
    }
  }
  return false;
}

void GuiContext::Box(const Rect& r, std::string_view text, std::string_view style) {
  Record(GuiControlKind::Box, r, text, style);
}

void GuiContext::Label(const Rect& r, std::string_view text, std::string_view style) {
  Record(GuiControlKind::Label, r, text, style);
}

bool GuiContext::Button(const Rect& r, std::string_view text, std::string_view style) {
  GuiControl& c = Record(GuiControlKind::Button, r, text, style);
  bool pressed = TakeClick(c);
  // A caption is tried only when no click pressed the button, so one call doesn't use up both.
  // Unlike a click, it doesn't need the button to be visible.
  if (!pressed && c.enabled) {
    auto& captions = active_.captions;
    auto it = std::find(captions.begin(), captions.end(), c.text);
    if (it != captions.end()) {
      captions.erase(it);
      pressed = true;
    }
  }
  c.value = pressed;
  return pressed;
}

std::string GuiContext::TextField(const Rect& r, std::string_view text, int32_t maxLength,
                                  std::string_view style) {
  const int32_t ordinal = field_count_++;
  GuiControl probe = Record(GuiControlKind::TextField, r, text, style);
  // Focus moves before typing is handled, so a click and text queued together reach the same
  // field.
  if (TakeClick(probe)) focused_field_ = ordinal;
  std::string result(text);
  if (ordinal == focused_field_ && probe.enabled && !active_.typed.empty()) {
    ForEachCodePoint(active_.typed, [&](std::string_view cp) {
      if (cp == "\b") {
        // Backspace removes one whole code point by stepping back over continuation bytes. For
        // "aé" (61 C3 A9), at goes from 3 to 2, and erasing from index 1 leaves "a". On empty text
        // nothing happens.
        size_t at = result.size();
        while (at > 0 && (static_cast<unsigned char>(result[at - 1]) & 0xC0) == 0x80) --at;
        if (at > 0) result.erase(at - 1);
      } else {
        result.append(cp);
      }
      return true;
    });
    // Cleared so that no later field in this pass receives the same text.
    active_.typed.clear();
  }
  // The limit also applies to text passed in without any typing, and 0 empties the field.
  if (maxLength >= 0) result = TruncateUtf16(result, maxLength);
  // Nothing has been recorded since this field, so the last control is still its own; probe is
  // just a copy.
  controls_.back().text = result;
  return result;
}

bool GuiContext::Toggle(const Rect& r, bool value, std::string_view text, std::string_view style) {
  GuiControl& c = Record(GuiControlKind::Toggle, r, text, style);
  if (TakeClick(c)) value = !value;
  c.value = value;
  return value;
}

void GuiContext::DrawTexture(const Rect& r, const SpritePtr& texture) {
  Record(GuiControlKind::Texture, r, texture ? texture->name : std::string(), {});
}

void GuiContext::BeginGroup(const Rect& r, std::string_view text, std::string_view style) {
  GuiControl& c = Record(GuiControlKind::Group, r, text, style);
  clips_.push_back({c.rect.Min(), c.clipped, false});
}

void GuiContext::EndGroup() {
  // A mismatched end leaves the stack alone, so it can't close a scroll view by mistake.
  if (clips_.empty() || clips_.back().scroll) {
    Report(LogLevel::Warning, "gui: EndGroup without a group");
    return;
  }
  clips_.pop_back();
}

glm::vec2 GuiContext::BeginScrollView(const Rect& position, glm::vec2 scroll, const Rect& view) {
  const int32_t ordinal = scroll_count_++;
  GuiControl& c = Record(GuiControlKind::ScrollView, position, {}, "scrollview");
  auto& scrolls = active_.scrolls;
  // Every queued delta for this view is added before the clamp, so only their sum is limited.
  for (auto it = scrolls.begin(); it != scrolls.end();) {
    if (it->ordinal == ordinal) {
      scroll += it->delta;
      it = scrolls.erase(it);
    } else {
      ++it;
    }
  }
  // The view cannot scroll past its content.
  glm::vec2 most =
      glm::max(glm::vec2(view.width - position.width, view.height - position.height), glm::vec2(0));
  // A 100 by 100 view on content 100 by 300 allows scrolling up to (0, 200), so y = 250 becomes
  // 200. Content smaller than the view stays at 0.
  scroll = glm::clamp(scroll, glm::vec2(0), most);
  clips_.push_back({c.rect.Min() - scroll + view.Min(), c.clipped, true});
  return scroll;
}

void GuiContext::EndScrollView() {
  if (clips_.empty() || !clips_.back().scroll) {
    Report(LogLevel::Warning, "gui: EndScrollView without a scroll view");
    return;
  }
  clips_.pop_back();
}

glm::vec2 GuiContext::MousePosition() const {
  Input* input = engine_.FindModule<Input>();
  glm::vec2 mouse = input ? input->MousePosition() : glm::vec2(0);
  // Flips y to count downwards: at a height of 600, a pointer y of 150 becomes 450. Without an
  // Input module the result is the bottom-left corner.
  return {mouse.x, static_cast<float>(engine_.Module<Screen>().Height()) - mouse.y};
}

bool GuiContext::KeyDown(KeyCode key) const {
  Input* input = engine_.FindModule<Input>();
  return input != nullptr && input->GetKeyDown(key);
}

void GuiContext::ClickAt(const glm::vec2& guiPoint) {
  queued_.clicks.push_back(Click{guiPoint, false, std::nullopt});
}
void GuiContext::ClickButton(std::string_view caption) { queued_.captions.emplace_back(caption); }
void GuiContext::Type(std::string_view text) { queued_.typed.append(text); }

// Returns the first match in drawing order, or null. The pointer lasts only until another control
// is recorded or a new pass begins.
const GuiControl* GuiContext::Find(GuiControlKind kind, std::string_view text) const {
  for (const auto& c : controls_) {
    if (c.kind == kind && c.text == text) return &c;
  }
  return nullptr;
}

}  // namespace engine
