/*
 * Turns lifecycle calls into text entries of the form label.step and hands them to one recorder
 * shared by all probes in the process. Probes with different labels can therefore be ordered
 * against each other in a single log. The recorder outlives any one test, so a test has to clear
 * it before the steps it wants to check.
 */
#pragma once
// A component that notes every lifecycle step it receives, for order tests.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {

class Probe : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) {
    t.Field("label", &Probe::label);
    t.Method("Ping", &Probe::Ping);
    t.Method("Add", &Probe::Add);
  }

  static CallRecorder& Log() {
    static CallRecorder recorder;
    return recorder;
  }

  std::string label = "probe";
  int total = 0;
  // Set to false to keep per-frame entries out of the log; the other steps are still noted.
  bool noteFrames = true;

  void Ping() { Note("Ping"); }
  void Add(int amount) {
    total += amount;
    Note("Add " + std::to_string(amount));
  }

  void OnCreate() override { Note("OnCreate"); }
  void OnBegin() override { Note("OnBegin"); }
  void OnFrame() override {
    if (noteFrames) Note("OnFrame");
  }
  void OnLateFrame() override {
    if (noteFrames) Note("OnLateFrame");
  }
  void OnActivate() override { Note("OnActivate"); }
  void OnDeactivate() override { Note("OnDeactivate"); }
  void OnPause(bool paused) override { Note(paused ? "OnPause true" : "OnPause false"); }
  void OnQuit() override { Note("OnQuit"); }
  void OnRemove() override { Note("OnRemove"); }

 private:
  void Note(const std::string& step) { Log().Note(label + "." + step); }
};

}  // namespace vorlane::testing
