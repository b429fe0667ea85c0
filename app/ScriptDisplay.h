#pragma once
// What a script asks of the display it runs on: a picture of the last frame and a real pointer
// click. The window gives both; a run without a window draws its picture in memory and has no
// pointer to click with.
#include <glm/glm.hpp>
#include <string>

namespace app {

class ScriptDisplay {
 public:
  virtual ~ScriptDisplay() = default;
  // The last frame as a PNG file; false with the reason.
  virtual bool Screenshot(const std::string& file, std::string& error) = 0;
  // A press and release at a screen point (pixels from the bottom-left corner) through the
  // window's own event queue; false with the reason when there is none.
  virtual bool Click(const glm::vec2& screenPoint, std::string& error) = 0;
};

}  // namespace app
