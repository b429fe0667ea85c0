/*
 * Brings the chosen player character into the scene and prepares it for play. Spawn instantiates
 * the template, leaves a copy owned by another peer untouched, and for its own copy adds the
 * player root, loads the save, updates the status and then settles the starter items.
 */
#include "starterkit/character/deaths/CharacterSpawner.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "platform/Services.h"
#include "starterkit/character/deaths/CharacterStarterItem.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "starterkit/game/PlayerManagerKR.h"
#include "starterkit/game/PlayerSave.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(CharacterSpawner);

void CharacterSpawner::Describe(engine::TypeDescription&) {}

engine::GameObject* CharacterSpawner::Spawn(const std::string& CharacterSlected) {
  // PlayerManagerKR marks the player root, and Spawn adds it to its own copy, so a second call
  // finds it and is refused.
  if (CharacterSlected.empty() || engine().FindObjectOfType<PlayerManagerKR>() != nullptr) return nullptr;
  const std::string every = GP_PlayerPrefs::GetString("ResetEveryRound");
  const std::string temp = GP_PlayerPrefs::GetString("PlayerTemp");
  auto& net = engine().Module<engine::PeerNetwork>();
  const bool networked = !net.Offline();
  const glm::quat none(1, 0, 0, 0);
  engine::GameObject* copy =
      networked ? net.Instantiate(CharacterSlected, transform().Position(), none, 0)
                : engine().Templates().Instantiate(CharacterSlected, transform().Position(), none, nullptr);
  if (copy == nullptr) return nullptr;
  if (networked) {
    const auto* identity = copy->GetComponent<engine::NetworkIdentity>();
    if (identity == nullptr || !identity->IsMine()) return copy;
  }
  platform::DevLog("Spawn " + copy->Name());
  if (copy->GetComponent<PlayerManagerKR>() == nullptr) copy->AddComponent<PlayerManagerKR>();
  bool loaded = false;
  // The save is skipped just when every round resets and PlayerTemp is empty; "True" with a filled
  // PlayerTemp still loads.
  if (!(every == "True" && temp.empty())) {
    if (auto* save = copy->GetComponent<PlayerSave>()) loaded = save->Load();
  }
  if (auto* stats = copy->GetComponent<CharacterStatus>())
    stats->UpdateCharacterStatus(engine::CallTarget::AllKept);
  // Left active, the starter component would empty the bag in its OnBegin before adding its items.
  if (loaded) {
    if (auto* starter = copy->GetComponent<CharacterStarterItem>()) starter->Active = false;
  }
  return copy;
}
