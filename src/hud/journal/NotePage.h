#pragma once
// One page of the journal, filled from localisation terms: the chapter line, the name, the
// description (lower and shorter on wide screens), the photo's name and the icon.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class NotePage : public engine::Component {
 public:
  static constexpr std::string_view kChapterTerm = "Journal/Chapter";
  // On a screen at least twice as wide as high the description gets this height and y.
  static constexpr float kWideDescriptionHeight = 220;
  static constexpr float kWideDescriptionY = 10;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void Note();

  // The translation of each term, or the term itself when it has none.
  std::string chapterNameLocalize() const;
  std::string descriptionLocalize() const;
  std::string photoNameLocalize() const;

  engine::Ref<engine::Text> chapterNumber;
  engine::Ref<engine::Text> chapterName;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> photoName;
  engine::Ref<engine::Text> description;
  std::string keyChapterName;
  std::string keyDescription;
  std::string keyPhotoName;
  engine::SpritePtr sprite;
  int32_t number = 0;
  glm::vec2 aspectRatio{0, 0};
  glm::vec2 descriptionSize{0, 0};
  glm::vec3 descriptionPos{0, 0, 0};
};
