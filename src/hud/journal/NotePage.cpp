#include "hud/journal/NotePage.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/localisation/Translations.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/screen/AspectRatio.h"

ENGINE_REGISTER(NotePage);

namespace {

std::string Localize(const std::string& term) { return engine::Translate(term).value_or(term); }

}  // namespace

void NotePage::Describe(engine::TypeDescription& t) {
  t.Field("chapterNumber", &NotePage::chapterNumber);
  t.Field("chapterName", &NotePage::chapterName);
  t.Field("icon", &NotePage::icon);
  t.Field("photoName", &NotePage::photoName);
  t.Field("description", &NotePage::description);
  t.Field("keyChapterName", &NotePage::keyChapterName);
  t.Field("keyDescription", &NotePage::keyDescription);
  t.Field("keyPhotoName", &NotePage::keyPhotoName);
  t.Field("sprite", &NotePage::sprite);
  t.Field("number", &NotePage::number);
  t.Method("Note", &NotePage::Note);
}

std::string NotePage::chapterNameLocalize() const { return Localize(keyChapterName); }
std::string NotePage::descriptionLocalize() const { return Localize(keyDescription); }
std::string NotePage::photoNameLocalize() const { return Localize(keyPhotoName); }

void NotePage::OnCreate() {
  const engine::Display* display = engine::Display::Current();
  aspectRatio = display ? AspectRatio::GetAspectRatio(display->RenderingHeight(), display->RenderingWidth())
                        : AspectRatio::kFallback;
}

void NotePage::Note() {
  if (engine::Text* name = chapterName.Get()) name->text = chapterNameLocalize();
  if (engine::Text* text = description.Get()) {
    text->text = descriptionLocalize();
    engine::GameObject& object = text->gameObject();
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect) descriptionSize = rect->sizeDelta;
    descriptionPos = object.transform().LocalPosition();
    if (aspectRatio.x > 0 && aspectRatio.y / aspectRatio.x >= 2) {
      if (rect) rect->sizeDelta = {descriptionSize.x, kWideDescriptionHeight};
      object.transform().LocalPosition({descriptionPos.x, kWideDescriptionY, 0});
    }
  }
  if (engine::Image* image = icon.Get()) image->sprite = sprite;
  if (engine::Text* chapter = chapterNumber.Get())
    chapter->text = engine::Translate(kChapterTerm).value_or("") + " " + std::to_string(number);
  if (engine::Text* photo = photoName.Get()) photo->text = photoNameLocalize();
}
