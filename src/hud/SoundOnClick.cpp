/*
 * Plays a sound when the button or toggle on its object is used. Start reserves the path in a
 * shared map and lets PreloadClip fill it over several frames; onClickButton reads the same map,
 * picks up a finished load or loads on the spot, and hands the result to AudioManager. The
 * listeners are connected in OnActivate and dropped in OnDeactivate.
 */
#include "hud/SoundOnClick.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/framework/AudioManager.h"
#include "platform/Services.h"

ENGINE_REGISTER(SoundOnClick);

namespace {

struct SharedClips {
  std::optional<SoundOnClick::ClipMap> clips;
  // Background loads not yet stored, by path: a preload cut short (its object went inactive)
  // still delivers its clip to the next click.
  std::map<std::string, std::shared_ptr<engine::ResourceRequest>, std::less<>> loading;
};

// With services installed the clips belong to them, so other services start with an empty map; the
// static one serves runs without services.
SharedClips& ClickClips() {
  if (platform::Installed()) return platform::Current().State<SharedClips>();
  static SharedClips without_services;
  return without_services;
}

SoundOnClick::ClipMap& Clips() {
  SharedClips& shared = ClickClips();
  if (!shared.clips) shared.clips.emplace();
  return *shared.clips;
}

}  // namespace

void SoundOnClick::Describe(engine::TypeDescription& t) {
  t.Field("_button", &SoundOnClick::_button);
  t.Field("_toggle", &SoundOnClick::_toggle);
  t.Field("_audioSource", &SoundOnClick::_audioSource);
  t.Field("pathClip", &SoundOnClick::pathClip);
  t.Method("onClickButton", &SoundOnClick::onClickButton);
  t.Method("onClickToggle", &SoundOnClick::onClickToggle);
}

const SoundOnClick::ClipMap* SoundOnClick::clips() {
  const SharedClips& shared = ClickClips();
  return shared.clips ? &*shared.clips : nullptr;
}

void SoundOnClick::OnBegin() { StartRoutine(Start()); }

engine::Routine SoundOnClick::Start() {
  ClipMap& map = Clips();
  if (pathClip.empty() || map.contains(pathClip)) co_return;
  // The null entry goes in before the first wait, so another instance that starts meanwhile finds
  // the path taken and does not load it again.
  map.emplace(pathClip, nullptr);
  co_await PreloadClip();
}

engine::Routine SoundOnClick::PreloadClip() {
  auto* resources = engine::Resources::Current();
  if (resources == nullptr) co_return;
  // A copy, because pathClip could change while the routine waits, and the entries must be stored
  // and erased under the path that was requested.
  const std::string path = pathClip;
  std::shared_ptr<engine::ResourceRequest> request = resources->LoadAsync(path, engine::ResourceKind::Clip);
  ClickClips().loading.insert_or_assign(path, request);
  while (!request->IsDone()) co_await engine::NextFrame{};
  // Replaces the null placeholder; a plain emplace would leave it in place.
  Clips().insert_or_assign(path, request->Clip());
  ClickClips().loading.erase(path);
  co_await engine::NextFrame{};
}

void SoundOnClick::OnActivate() {
  if (!_button) _button = gameObject().GetComponent<engine::Button>();
  if (_button) clickConnection_ = _button->onClick.AddListener(*this, [this] { onClickButton(); });
  if (!_toggle) _toggle = gameObject().GetComponent<engine::Toggle>();
  if (_toggle)
    toggleConnection_ = _toggle->onValueChanged.AddListener(*this, [this](bool on) { onClickToggle(on); });
}

void SoundOnClick::OnDeactivate() {
  clickConnection_.Disconnect();
  toggleConnection_.Disconnect();
}

void SoundOnClick::onClickButton() {
  ClipMap& map = Clips();
  auto entry = map.find(pathClip);
  if (entry == map.end()) {
    if (pathClip.empty()) return;
    auto* resources = engine::Resources::Current();
    // A null result is stored too, so a path that loads nothing is not loaded again by the next
    // click.
    entry = map.emplace(pathClip, resources ? resources->LoadClip(pathClip) : nullptr).first;
  } else if (!entry->second) {
    SharedClips& shared = ClickClips();
    if (auto pending = shared.loading.find(pathClip);
        pending != shared.loading.end() && pending->second->IsDone()) {
      entry->second = pending->second->Clip();
      shared.loading.erase(pending);
    }
  }
  auto shot = std::make_shared<Velkin::General::AudioClipInfo>();
  shot->audioClip = entry->second;
  Velkin::General::AudioManager::AudioPlayOneShot(shot);
}

void SoundOnClick::onClickToggle(bool value) {
  if (value) onClickButton();
}
