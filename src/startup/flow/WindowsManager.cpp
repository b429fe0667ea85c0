/*
 * Sends a player with a stored name straight to SelectServer::PickServer and others through the
 * name popup, where SetPlayerName stores the answer and then calls the same launcher.
 * WindowActivate is the single switch for the popups, so at most the windows of one name are open
 * at a time.
 */
#include "startup/flow/WindowsManager.h"

#include "analytics/SocialManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/culture/TextTrim.h"
#include "startup/flow/SelectServer.h"
#include "startup/prefs/GP_PlayerPrefs.h"

void WindowsManager::Describe(engine::TypeDescription& t) {
  t.Field("windows", &WindowsManager::windows);
  t.Method("WindowActivate", &WindowsManager::WindowActivate);
  t.Method("NamePopUpRun", &WindowsManager::NamePopUpRun);
  t.Method("SetPlayerName", &WindowsManager::SetPlayerName);
}

void WindowsManager::OnBegin() {
  std::string name = GP_PlayerPrefs::GetString("PlayerName", "");
  if (!name.empty()) {
    if (auto* launcher = gameObject().GetComponent<SelectServer>()) launcher->PickServer();
    // No window is expected to have an empty name, so this hides them all.
    WindowActivate("");
  } else {
    NamePopUpRun();
  }
  // Kept for OnFrame, which compares it on a press of the back key.
  scene = engine().Scenes().ActiveScene().name;
}

// Names are compared exactly, and every other window in the list is hidden; empty slots are
// skipped.
void WindowsManager::WindowActivate(const std::string& nameWindow) {
  for (auto& window : windows) {
    if (window) window->SetActive(window->Name() == nameWindow);
  }
}

void WindowsManager::NamePopUpRun() {
  WindowActivate("name_popup");
  // The signed-in player's photo and name, when the social sign-in brought them.
  SocialManager* social = SocialManager::Instance();
  if (social == nullptr) return;
  engine::GameObject* avatar = engine::GameObject::Find("Canvas/name_popup/Body/Avatar");
  engine::GameObject* welcome = engine::GameObject::Find("Canvas/name_popup/Body/Welcome");
  // Either target may be absent from the scene, in which case a null pointer is passed in its
  // place.
  social->ShowPhoto(avatar ? avatar->GetComponent<engine::Image>() : nullptr,
                    welcome ? welcome->GetComponent<engine::Text>() : nullptr);
}

void WindowsManager::SetPlayerName() {
  engine::GameObject* field = engine::GameObject::Find("Canvas/name_popup/Body/NameInputField/Text");
  engine::Text* typed = field ? field->GetComponent<engine::Text>() : nullptr;
  // Without the input's text nothing is stored and the popup stays open.
  if (typed == nullptr) return;
  std::string name(platform::culture::Trim(typed->text));
  // Input of blanks only is trimmed to nothing and replaced by a name such as "Survivor4711". The
  // stored name is thus never empty, which OnBegin relies on to skip the popup next time.
  if (name.empty()) name = "Survivor" + std::to_string(platform::Current().Random().Range(0, 999999));
  GP_PlayerPrefs::SetString("PlayerName", name);
  // An answer of the player reaches the disk at once: a crash must not ask for it again.
  GP_PlayerPrefs::Save();
  WindowActivate("server_pick_server_popup");
  if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
    // The launcher is looked up on "Canvas" here, while OnBegin expects it on this component's own
    // object.
    if (auto* launcher = canvas->GetComponent<SelectServer>()) launcher->PickServer();
  }
}

void WindowsManager::OnFrame() {
  engine::Input* input = engine::Input::Current();
  if (input != nullptr && input->GetKeyDown(engine::KeyCode::Escape) && scene != "MainMenu") {
    platform::Current().App().RequestQuit();
  }
}

ENGINE_REGISTER(WindowsManager);
