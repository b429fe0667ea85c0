#pragma once
// The word terminal that opens its door: eight words hidden in lines of symbol noise, one of
// them right. Three attempts per deal; the third wrong pick locks the terminal for RefreshTime
// + 1 seconds (a countdown from 02:00) and then deals new words. A right pick opens the door,
// powers up the portal (when set) and leads to the success screen with the door toggle. In
// "bunker_01" the right word is the radio's code word. Everything is typed out letter by letter
// with a typing sound; the terminal hums while shown.
//
// Screens: 0 the start, 1 the puzzle, 2 the success screen. Closing the terminal and showing it
// again within RefreshTime seconds of its close stamp resumes it; later it starts over at screen
// 0 with full attempts and the same words. On every hiding it writes "Time", "CloseTime",
// "AttemtCount" and "CurrentWindow" (one set of keys for all terminals); nothing reads them back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class AudioSource;
class InputField;
class Text;
}  // namespace engine
class DoorPCLock;
class WarningWindowView;

class PCLockController : public engine::Component {
 public:
  static constexpr int32_t kWordCount = 8;
  static constexpr size_t kNoiseLength = 7;
  static constexpr int32_t kNoiseSymbols = 5;
  // Words go to lines other than the first and the last.
  static constexpr size_t kMinimumLines = kWordCount + 2;
  static constexpr float kNextWindowDelay = 2;
  static constexpr float kTypingSpeed = 0.05f;
  static constexpr float kHintTypingSpeed = 0.025f;
  static constexpr std::string_view kBunkerScene = "bunker_01";
  static constexpr std::string_view kBunkerOpenKey = "Bunker_Open";
  static constexpr std::string_view kAttemptsTerm = "Terminal_Popup/PasswordWindow_AttemptLeft_Label";
  static constexpr std::string_view kNextTryTerm = "Terminal_Popup/PasswordWindow_NextTry";
  static constexpr std::string_view kGrantedTerm = "Terminal_Popup/PasswordWindow_AccesGranted";
  static constexpr std::string_view kOpenDoorTerm = "Terminal_Popup/WarningWindow_ToggleDoor_OpenDoor";
  static constexpr std::string_view kCloseDoorTerm = "Terminal_Popup/WarningWindow_ToggleDoor_CloseDoor";

  static void Describe(engine::TypeDescription& t);

  // The current terminal (the door-control panel types through it); null when none or removed.
  static PCLockController* Instance();

  // Loads the candidate words when the scene gave none.
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemove() override;

  // Shows the next screen; hides the terminal's canvas from the last. The puzzle screen is
  // refused while no words could be dealt.
  void ShowNextWindow();
  // A pick of the line `temp`. Ignored while the lockout runs: nothing on screen stops a press.
  void CheckAnswer(engine::GameObject* temp);
  // Closes an open door or opens a closed one; ignored while anything is being typed.
  void ToggleDoorOnClick();
  // Stamps the close time with now; the next showing measures from it.
  void CloseTime();
  // Seven more noise characters on every line.
  void AllAttemtFail();

  // Typing routines (speed: seconds between characters), started on this terminal.
  engine::RoutineHandle CharWordShow(engine::Text* keyWord, float speed);
  engine::RoutineHandle CharWordShow(const std::vector<engine::Ref<engine::Text>>& keyWords, float speed);
  engine::RoutineHandle CharWordShow(engine::InputField* keyWord, float speed);
  engine::RoutineHandle CharAllWordShow(const std::vector<engine::Ref<engine::Text>>& keyWords, float speed);
  void PrintSoundToggle(bool play);

  std::vector<engine::Ref<engine::GameObject>> Windows;
  engine::Ref<engine::GameObject> WordContainer;
  engine::Ref<engine::Text> accessMessage;
  engine::Ref<engine::Text> HintMessage;
  engine::Ref<engine::GameObject> PortalObject;
  engine::Ref<engine::GameObject> BlockWindow;
  engine::Ref<DoorPCLock> Door;
  engine::Ref<engine::Animator> animator;
  int32_t RefreshTime = 120;
  int32_t AttemtCount = 3;  // sic: the scene documents' spelling
  engine::Ref<WarningWindowView> warningWindow;
  int32_t currentWindow = 0;
  engine::Ref<engine::GameObject> leftColumn;
  engine::Ref<engine::GameObject> rightColumn;
  std::vector<engine::Ref<engine::Text>> enterText;
  std::vector<std::string> savedEnterText;
  std::string savedHintText;
  std::vector<std::string> intiWords;                                        // sic
  std::vector<std::string> simbols{"@", "#", "$", "%", "A", "&", "B", "D"};  // sic
  std::vector<engine::Ref<engine::GameObject>> wordsForSelection;
  int32_t rightWorldIndex = 0;
  int32_t attemptCount = 0;
  int32_t time = 0;
  int32_t closeTime = 0;
  // The lockout started by a wrong pick; held (even once stopped) until a lockout ends.
  std::optional<engine::RoutineHandle> timerRoutine;
  bool isInit = false;
  std::vector<std::string> oneUseText;
  bool isPrint = false;

 private:
  void SetupSounds();
  void ShowOnly(int32_t screen);
  void Trigger(std::string_view name);
  void SetAttemptsText();
  // Deals the puzzle the first time; false (with a log line) when the terminal cannot deal.
  bool Initialise();
  bool WordsInit();
  bool CanDeal(const std::vector<std::string>& words) const;
  std::string Noise() const;
  std::vector<engine::Text*> ScreenTexts(int32_t screen) const;
  void StartLockout(bool keep);

  engine::Routine SoundStart();
  engine::Routine Timer();
  engine::Routine CongratMessage();
  engine::Routine TypeOne(engine::Ref<engine::Text> keyWord, float speed);
  engine::Routine TypeInOrder(std::vector<engine::Ref<engine::Text>> keyWords, float speed);
  engine::Routine TypeField(engine::Ref<engine::InputField> keyWord, float speed);
  engine::Routine TypeSideBySide(std::vector<engine::Ref<engine::Text>> keyWords, float speed);
  engine::Routine CharPrintSound();
  engine::Routine TextHiglight(engine::Ref<engine::GameObject> temp);

  // Whichever lockout runs now: the one a wrong pick started or the one a resume started.
  engine::RoutineHandle lockout_;
};
