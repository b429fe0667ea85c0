#pragma once
// The opening window of random packs ("PackOpenWnd"): takes one owned pack of a key, plays the
// box and, half a second later, reveals items drawn by weight without repeats, each posted to
// the mailbox. A window closed in between finishes the reveal first, so no pack is lost.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "inventory/framework/AudioClipInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Item;
class StoreMailBox;

class PackOpen : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Whenever the window goes inactive it closes.
  void OnDeactivate() override;

  void FillInfo(const std::string& packID);
  // The name, " - " and the count left; the open button only while packs are left.
  void UpdatePackName();
  void OpenPack();
  void ClearOpenPackPanel();
  void CloseWindow();
  // Whether an opened pack still waits for its reveal.
  bool RevealPending() const { return revealPending_; }

  std::string ID;
  engine::Ref<StoreMailBox> storeMailBox;
  engine::Ref<engine::Text> packName;
  std::vector<engine::Ref<Item>> slots;
  std::vector<engine::SpritePtr> itemBG;
  std::vector<engine::Ref<engine::Image>> inBoxIcons;
  std::vector<engine::Ref<engine::Text>> inBoxNumbers;
  engine::Ref<engine::GameObject> packIcon;
  engine::Ref<engine::GameObject> boxContainer;
  engine::Ref<engine::GameObject> box1;
  engine::Ref<engine::GameObject> box2;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::GameObject> buttonOpen;
  engine::AudioClipPtr itemsSound;
  float waitingTime = 0.5f;

 private:
  engine::Routine RevealLater();
  void Reveal();
  void Draw(size_t k);

  bool revealPending_ = false;
  bool closing_ = false;
  Velkin::General::AudioClipInfoPtr soundInfo_;
};
