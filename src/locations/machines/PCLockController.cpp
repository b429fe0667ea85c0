/*
 * Runs a word-guessing terminal whose state outlives each hiding. OnActivate decides from
 * currentWindow, time and the closeTime stamp whether to start over, resume a lockout, retype the
 * puzzle or show the success screen. WordsInit deals the lines and CheckAnswer compares a pick
 * with the dealt words; the outcome leads either to Timer, which deals again when it ends, or to
 * CongratMessage, which opens the door and moves on through ShowNextWindow. The typing routines
 * take a text's present content as what to type, so content has to be set before typing starts.
 */
#include "locations/machines/PCLockController.h"

#include <algorithm>
#include <utility>

#include "characters/Spawners/ZombieSpawnPortal.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Outline.h"
#include "hud/AudioSettings.h"
#include "hud/Status.h"
#include "hud/screen/CanvasSelector.h"
#include "inventory/items/Translate.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/DoorPCLock.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "platform/text/Utf8.h"
#include "quests/RadioMessage.h"
#include "quests/WarningWindowView.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(PCLockController);

namespace {

// What every terminal of the app run shares: the current terminal, the one sound source, the
// clips (loaded once) and the typing sound's routine.
struct TerminalShared {
  engine::Ref<PCLockController> instance;
  engine::Ref<engine::AudioSource> audioSource;
  bool clipsLoaded = false;
  engine::AudioClipPtr terminalStart, terminalWork, charPrint, rightAnswer, wrongAnswer;
  engine::RoutineHandle soundRoutine;
};

// OnDeactivate and OnRemove may run when the services are already gone, so the static fallback
// still gives them an object to read.
TerminalShared& Shared() {
  if (platform::Installed()) return platform::Current().State<TerminalShared>();
  static TerminalShared without_services;
  return without_services;
}

// The text split into its characters, so typing never cuts a letter in half.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  // Each step advances by the byte length of one decoded character: "é" takes two bytes and comes
  // out as a single entry.
  for (size_t at = 0; at < text.size();) {
    const size_t bytes = platform::text::DecodeAt(text, at).bytes;
    out.push_back(text.substr(at, bytes));
    at += bytes;
  }
  return out;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. `what` must not be empty, as an empty string would be found at every step
// without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// The quoted names are the keys the scene documents use, odd spellings included, so renaming one
// here means changing the documents too.
void PCLockController::Describe(engine::TypeDescription& t) {
  t.Field("Windows", &PCLockController::Windows);
  t.Field("WordContainer", &PCLockController::WordContainer);
  t.Field("accessMessage", &PCLockController::accessMessage);
  t.Field("HintMessage", &PCLockController::HintMessage);
  t.Field("PortalObject", &PCLockController::PortalObject);
  t.Field("BlockWindow", &PCLockController::BlockWindow);
  t.Field("Door", &PCLockController::Door);
  t.Field("animator", &PCLockController::animator);
  t.Field("RefreshTime", &PCLockController::RefreshTime);
  t.Field("AttemtCount", &PCLockController::AttemtCount);
  t.Field("warningWindow", &PCLockController::warningWindow);
  t.Field("currentWindow", &PCLockController::currentWindow);
  t.Field("leftColumn", &PCLockController::leftColumn);
  t.Field("rightColumn", &PCLockController::rightColumn);
  t.Field("intiWords", &PCLockController::intiWords);
  t.Field("simbols", &PCLockController::simbols);
  t.Method("ShowNextWindow", &PCLockController::ShowNextWindow);
  t.Method("ToggleDoorOnClick", &PCLockController::ToggleDoorOnClick);
  t.Method("CloseTime", &PCLockController::CloseTime);
  t.Method("AllAttemtFail", &PCLockController::AllAttemtFail);
  // A line's button passes the line's place among the puzzle's lines.
  t.Method("CheckAnswer", [](engine::Component& c, const engine::MethodArg& arg) {
    auto& terminal = static_cast<PCLockController&>(c);
    const auto line = engine::ConvertArg<int32_t>(arg);
    // The number comes from the scene, and enterText is empty until a deal has collected the
    // lines, so the range is checked before indexing.
    if (line < 0 || static_cast<size_t>(line) >= terminal.enterText.size()) return;
    if (engine::Text* text = terminal.enterText[static_cast<size_t>(line)].Get())
      terminal.CheckAnswer(&text->gameObject());
  });
}

PCLockController* PCLockController::Instance() { return Shared().instance.Get(); }

void PCLockController::OnCreate() {
  // Words set in the scene win; the radio's list only fills an empty one.
  if (intiWords.empty()) intiWords = RadioMessage::Words();
}

void PCLockController::OnRemove() {
  // Only the current terminal clears the shared reference; removing another one leaves Instance()
  // as it was.
  if (Shared().instance.Get() == this) Shared().instance = nullptr;
}

void PCLockController::SetupSounds() {
  TerminalShared& shared = Shared();
  // The flag is set only once a Resources object was there to load from, so a terminal activated
  // before that tries again at its next showing.
  if (!shared.clipsLoaded) {
    if (engine::Resources* resources = engine::Resources::Current()) {
      shared.terminalStart = resources->LoadClip("Audio/TerminalStart");
      shared.terminalWork = resources->LoadClip("Audio/TerminalWork");
      shared.charPrint = resources->LoadClip("Audio/CharPrint");
      shared.rightAnswer = resources->LoadClip("Audio/RightAnswer");
      shared.wrongAnswer = resources->LoadClip("Audio/WrongAnswer");
      shared.clipsLoaded = true;
    }
  }
  // The first terminal shown supplies the source and the later ones reuse it. Once that reference
  // no longer holds a source, the next terminal shown supplies its own.
  if (shared.audioSource) return;
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    source = gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
  }
  if (AudioSettings* settings = AudioSettings::Instance()) settings->SetMixerSound(source);
  shared.audioSource = source;
}

void PCLockController::OnActivate() {
  TerminalShared& shared = Shared();
  if (!shared.instance) shared.instance = this;
  SetupSounds();
  // A lockout hidden during its last second leaves time at -1, since Timer counts down before it
  // waits. The clamp turns that into 0.
  time = std::max(time, 0);
  StartRoutine(SoundStart());

  // Puts back the full success texts kept by ShowNextWindow, because typing cut short by a hiding
  // would leave them incomplete.
  if (!oneUseText.empty()) {
    std::vector<engine::Text*> texts = ScreenTexts(2);
    for (size_t i = 0; i < texts.size() && i < oneUseText.size(); ++i) texts[i]->text = oneUseText[i];
  }
  // The success screen comes before the time checks, so a solved terminal does not start over
  // however long it was closed.
  if (currentWindow == 2) {
    ShowOnly(2);
    return;
  }
  // Widened to 64 bits so the subtraction cannot overflow. Before the first stamp closeTime is 0,
  // so a current date above RefreshTime makes the first showing take the start-over branch, which
  // also does the first deal.
  const int64_t elapsed = int64_t{GameManager::CurrentDate()} - closeTime;
  if (elapsed > RefreshTime) {
    // A handle left from an earlier lockout would make CheckAnswer refuse to start the next one.
    timerRoutine.reset();
    currentWindow = 0;
    ShowOnly(0);
    attemptCount = AttemtCount;
    SetAttemptsText();
    time = RefreshTime;
    if (auto* block = BlockWindow.Get()) block->SetActive(false);
    // Words already dealt are kept; only a terminal that has not managed a deal tries one here.
    if (!isInit) Initialise();
    return;
  }
  // Outside a lockout time rests at RefreshTime, so any other value means a countdown was
  // interrupted. The time spent closed counts towards it: 100 seconds left and 30 elapsed resume
  // at 70, shown as 01:10. If more has elapsed than was left, time turns negative and Timer ends
  // the lockout on its first pass.
  if (time != RefreshTime) {
    Trigger("Idle");
    time -= static_cast<int32_t>(elapsed);
    StartLockout(false);
    return;
  }
  if (currentWindow != 0) {
    Trigger("Idle");
    SetAttemptsText();
    // The copies made in WordsInit go back before typing restarts, since a typing run would
    // otherwise take whatever the interrupted one left as its goal. Both lists follow the order of
    // the lines, so equal indices belong together.
    for (size_t i = 0; i < enterText.size() && i < savedEnterText.size(); ++i) {
      if (auto* line = enterText[i].Get()) line->text = savedEnterText[i];
    }
    if (auto* hint = HintMessage.Get()) hint->text = savedHintText;
    CharAllWordShow(enterText, kTypingSpeed);
  }
}

void PCLockController::OnDeactivate() {
  // Also when the engine itself goes, possibly after the services.
  if (platform::Installed()) {
    GP_PlayerPrefs::SetInt("Time", time);
    GP_PlayerPrefs::SetInt("CloseTime", closeTime);
    GP_PlayerPrefs::SetInt("AttemtCount", attemptCount);
    GP_PlayerPrefs::SetInt("CurrentWindow", currentWindow);
  }
  if (auto* source = Shared().audioSource.Get()) source->Stop();
  // Typing interrupted by the hiding does not reach its own reset, and a flag left set would make
  // ToggleDoorOnClick ignore every press.
  isPrint = false;
}

// Plays the start clip once, then loops the working hum.
engine::Routine PCLockController::SoundStart() {
  engine::AudioSource* source = Shared().audioSource.Get();
  if (source == nullptr) co_return;
  source->loop = false;
  source->clip = Shared().terminalStart;
  source->Play();
  while (Shared().audioSource && Shared().audioSource->IsPlaying()) co_await engine::WaitPhysicsStep{};
  // The source is looked up again because it may have been removed during the wait.
  source = Shared().audioSource.Get();
  if (source == nullptr) co_return;
  source->clip = Shared().terminalWork;
  source->loop = true;
  source->Play();
}

void PCLockController::ShowOnly(int32_t screen) {
  for (size_t i = 0; i < Windows.size(); ++i) {
    if (auto* window = Windows[i].Get()) window->SetActive(static_cast<int32_t>(i) == screen);
  }
}

void PCLockController::Trigger(std::string_view name) {
  if (auto* a = animator.Get()) a->SetTrigger(name);
}

void PCLockController::SetAttemptsText() {
  // The term itself is the fallback text when there is no translation. The placeholder is filled
  // after translating, so each language can place the number where it likes.
  std::string text = Velkin::Pallimor::TranslateOr(kAttemptsTerm, kAttemptsTerm);
  ReplaceAll(text, "{[attemptCount]}", std::to_string(attemptCount));
  if (auto* message = accessMessage.Get()) message->text = text;
}

// Collects the lines and chooses which of the eight dealt places is the right one. Timer deals
// again through WordsInit alone, so enterText and rightWorldIndex carry over from here while the
// words and their lines are drawn anew.
bool PCLockController::Initialise() {
  time = RefreshTime;
  timerRoutine.reset();
  attemptCount = AttemtCount;
  // The upper bound is exclusive, so the index runs from 0 to 7 and fits wordsForSelection.
  rightWorldIndex = platform::Current().Random().Range(0, kWordCount);
  enterText.clear();
  if (auto* container = WordContainer.Get()) {
    for (engine::Text* line : container->GetComponentsInChildren<engine::Text>(true)) {
      line->text.clear();
      enterText.emplace_back(line);
    }
  }
  if (!WordsInit()) return false;
  SetAttemptsText();
  isInit = true;
  return true;
}

bool PCLockController::CanDeal(const std::vector<std::string>& words) const {
  // Eight distinct lines between the first and the last, and eight draws that each leave the
  // list's last word out: with less the deal would never end or draw from an empty range.
  if (enterText.size() < kMinimumLines) {
    platform::Current().Log().Error("The terminal " + gameObject().Name() + " has " +
                                    std::to_string(enterText.size()) + " lines; it needs " +
                                    std::to_string(kMinimumLines));
    return false;
  }
  // Each draw's range stops one short of the list, so the eighth draw still needs two words: 9
  // words less the 7 already taken leaves 2.
  if (words.size() < static_cast<size_t>(kWordCount) + 1) {
    platform::Current().Log().Error("The terminal " + gameObject().Name() + " has " +
                                    std::to_string(words.size()) + " words to deal; it needs " +
                                    std::to_string(kWordCount + 1));
    return false;
  }
  return true;
}

std::string PCLockController::Noise() const {
  std::string noise;
  // Draws come from the first five entries at most. With the default list these are @, #, $, % and
  // A; a shorter list is used whole, and an empty one gives empty noise.
  const auto symbols = std::min<int32_t>(kNoiseSymbols, static_cast<int32_t>(simbols.size()));
  if (symbols <= 0) return noise;
  platform::Random& random = platform::Current().Random();
  for (size_t i = 0; i < kNoiseLength; ++i) noise += simbols[static_cast<size_t>(random.Range(0, symbols))];
  return noise;
}

bool PCLockController::WordsInit() {
  std::vector<std::string> words = intiWords;
  std::string codeWord;
  if (Status* status = Status::Instance()) {
    if (RadioMessage* radio = status->radioMessage.Get()) codeWord = radio->GenereteKeyword();
  }
  const bool inBunker = engine().Scenes().ActiveScene().name == kBunkerScene && !codeWord.empty();
  // The code word leaves the pool so that it cannot also turn up as a wrong choice. This happens
  // before CanDeal, which therefore counts only the words really available for dealing.
  if (inBunker) std::erase(words, codeWord);
  if (!CanDeal(words)) return false;

  platform::Random& random = platform::Current().Random();
  std::vector<size_t> chosen;
  // Being an exclusive bound, this keeps the last line out, and the test for 0 below keeps out the
  // first. With 10 lines the possible draws are 1 to 8, just enough for eight different words.
  const auto lastDraw = static_cast<int32_t>(enterText.size()) - 1;
  while (chosen.size() < static_cast<size_t>(kWordCount)) {
    const auto draw = static_cast<size_t>(random.Range(0, lastDraw));
    if (draw != 0 && std::find(chosen.begin(), chosen.end(), draw) == chosen.end()) chosen.push_back(draw);
  }
  // Noise goes on every line first; the chosen lines are then overwritten with words.
  for (const auto& line : enterText) {
    if (auto* text = line.Get()) text->text = Noise();
  }
  // Sized up front so that place k always stands for the k-th chosen line. A line that is gone
  // leaves its place empty instead of shifting the ones rightWorldIndex counts on.
  wordsForSelection.assign(static_cast<size_t>(kWordCount), {});
  for (size_t k = 0; k < chosen.size(); ++k) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int32_t>(words.size()) - 1));
    if (auto* text = enterText[chosen[k]].Get()) {
      text->text = words[pick];
      wordsForSelection[k] = &text->gameObject();
    }
    // Taking the word out of the local copy keeps it from being dealt twice; intiWords stays whole
    // for the next deal.
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  if (inBunker) {
    // The code word replaces the ordinary word already dealt to the right place, so the other
    // seven places are unaffected.
    if (auto* right = wordsForSelection[static_cast<size_t>(rightWorldIndex)].Get()) {
      if (auto* text = right->GetComponent<engine::Text>()) text->text = codeWord;
    }
  }
  // All buttons go off before the eight go on, because a new deal may move words away from lines
  // that were pressable before.
  for (const auto& line : enterText) {
    if (auto* button = line ? line->gameObject().GetComponent<engine::Button>() : nullptr)
      button->Interactable(false);
  }
  for (const auto& word : wordsForSelection) {
    if (auto* button = word ? word->GetComponent<engine::Button>() : nullptr) button->Interactable(true);
  }
  // A deal made while the puzzle is on screen, as at the end of a lockout, is typed out at once.
  // One made on the start screen waits for ShowNextWindow.
  if (currentWindow == 1) CharAllWordShow(enterText, kTypingSpeed);
  isInit = true;
  savedEnterText.clear();
  for (const auto& line : enterText) savedEnterText.push_back(line ? line->text : std::string());
  savedHintText = HintMessage ? HintMessage->text : std::string();
  return true;
}

// Gives an empty list for a screen that does not exist. oneUseText is filled and restored by
// position in this list, so both uses depend on the same order of texts.
std::vector<engine::Text*> PCLockController::ScreenTexts(int32_t screen) const {
  if (screen < 0 || static_cast<size_t>(screen) >= Windows.size() || !Windows[static_cast<size_t>(screen)])
    return {};
  return Windows[static_cast<size_t>(screen)]->GetComponentsInChildren<engine::Text>(true);
}

void PCLockController::ShowNextWindow() {
  const auto last = static_cast<int32_t>(Windows.size()) - 1;
  if (currentWindow >= last) {
    if (auto* canvas = gameObject().GetComponentInParent<CanvasSelector>())
      canvas->gameObject().SetActive(false);
    return;
  }
  // Without a deal there would be no right line to pick, so the terminal stays on the start
  // screen.
  if (currentWindow == 0 && !isInit) {
    platform::Current().Log().Error("The terminal " + gameObject().Name() +
                                    " has no words dealt; it stays closed");
    return;
  }
  // The early return above leaves currentWindow below the last index, so both this screen and the
  // next exist in Windows.
  if (auto* shown = Windows[static_cast<size_t>(currentWindow)].Get()) shown->SetActive(false);
  ++currentWindow;
  if (auto* next = Windows[static_cast<size_t>(currentWindow)].Get()) next->SetActive(true);
  if (currentWindow == 1) {
    Trigger("Idle");
    CharAllWordShow(enterText, kTypingSpeed);
    if (accessMessage) CharWordShow(accessMessage.Get(), kTypingSpeed);
    if (HintMessage) CharWordShow(HintMessage.Get(), kHintTypingSpeed);
  } else if (currentWindow == 2) {
    std::vector<engine::Text*> texts = ScreenTexts(2);
    // Kept on the first visit only, and before typing starts, because typing empties the texts.
    if (oneUseText.empty()) {
      for (engine::Text* text : texts) oneUseText.push_back(text->text);
    }
    std::vector<engine::Ref<engine::Text>> refs(texts.begin(), texts.end());
    CharWordShow(refs, kTypingSpeed);
    Trigger("Correct");
  }
}

void PCLockController::CheckAnswer(engine::GameObject* temp) {
  if (temp == nullptr || lockout_.IsRunning()) return;
  // The highlight runs for right and wrong picks alike.
  StartRoutine(TextHiglight(temp));
  const bool right = static_cast<size_t>(rightWorldIndex) < wordsForSelection.size() &&
                     wordsForSelection[static_cast<size_t>(rightWorldIndex)].Get() == temp;
  engine::AudioSource* source = Shared().audioSource.Get();
  if (!right) {
    if (source != nullptr && Shared().wrongAnswer) source->PlayOneShot(Shared().wrongAnswer);
    // Counts down to 1 and no further: with three attempts the first two wrong picks leave 2 and
    // 1, and the third starts the lockout with the count still at 1.
    if (attemptCount > 1) {
      --attemptCount;
      Trigger("Wrong");
      SetAttemptsText();
    } else if (!timerRoutine) {
      StartLockout(true);
      Trigger("Wrong");
    }
    return;
  }
  Trigger("Correct");
  if (source != nullptr && Shared().rightAnswer) source->PlayOneShot(Shared().rightAnswer);
  StartRoutine(CongratMessage());
  if (engine().Scenes().ActiveScene().name == kBunkerScene && !PlayerPrefsX::GetBool(kBunkerOpenKey))
    PlayerPrefsX::SetBool(kBunkerOpenKey, true);
}

// A fresh lockout is also stored in timerRoutine, which blocks a second start. A resumed one only
// replaces lockout_, the handle CheckAnswer tests; Timer clears timerRoutine at the end of either.
void PCLockController::StartLockout(bool keep) {
  lockout_ = StartRoutine(Timer());
  if (keep) timerRoutine = lockout_;
}

engine::Routine PCLockController::Timer() {
  Trigger("Timer");
  while (true) {
    // Tested before the text is written, so zero is still shown as 00:00 for one second. Starting
    // from 120, the loop therefore waits 121 times.
    if (time < 0) {
      attemptCount = 3;
      SetAttemptsText();
      timerRoutine.reset();
      // Back at its resting value, time tells OnActivate that no lockout is pending.
      time = RefreshTime;
      Trigger("ExitTimer");
      WordsInit();
      co_return;
    }
    std::string text = Velkin::Pallimor::TranslateOr(kNextTryTerm, kNextTryTerm);
    // Whole minutes and the remainder: 75 seconds gives 01 and 15.
    ReplaceAll(text, "{[minute]}", platform::culture::FormatInt(time / 60, 2));
    ReplaceAll(text, "{[second]}", platform::culture::FormatInt(time % 60, 2));
    if (auto* message = accessMessage.Get()) message->text = text;
    --time;
    co_await engine::WaitSeconds{1};
  }
}

// The door opens at once, while the success screen and the portal follow after the delay, which
// leaves the granted message readable for two seconds.
engine::Routine PCLockController::CongratMessage() {
  if (auto* message = accessMessage.Get())
    message->text = Velkin::Pallimor::TranslateOr(kGrantedTerm, kGrantedTerm);
  if (auto* door = Door.Get()) door->OpenDoor();
  co_await engine::WaitSeconds{kNextWindowDelay};
  ShowNextWindow();
  if (auto* object = PortalObject.Get()) {
    if (auto* portal = object->GetComponent<ZombieSpawnPortal>()) portal->PowerUp();
  }
}

void PCLockController::ToggleDoorOnClick() {
  if (isPrint) return;
  DoorPCLock* door = Door.Get();
  if (door == nullptr) return;
  // Set here already because TypeOne waits half a second before it marks typing itself; a second
  // press in that gap would toggle the door again.
  isPrint = true;
  std::string_view term;
  if (door->IsOpen()) {
    door->CloseDoor();
    // The caption names what the next press will do, so closing the door brings up the opening
    // text and the other way round.
    term = kOpenDoorTerm;
  } else {
    door->OpenDoor();
    term = kCloseDoorTerm;
  }
  engine::Text* caption = warningWindow ? warningWindow->ToggleDoorText.Get() : nullptr;
  if (caption == nullptr) {
    // No typing run will follow to clear the flag, so it is cleared here to keep the button
    // working.
    isPrint = false;
    return;
  }
  if (auto* localised = caption->gameObject().GetComponent<engine::LocalisedText>()) {
    localised->Term(std::string(term));
  } else {
    caption->text = Velkin::Pallimor::TranslateOr(term, term);
  }
  CharWordShow(caption, kTypingSpeed);
}

// Hiding alone does not stamp the time; a showing without a fresh stamp measures from the previous
// one.
void PCLockController::CloseTime() { closeTime = GameManager::CurrentDate(); }

void PCLockController::AllAttemtFail() {
  for (const auto& line : enterText) {
    // Only the shown text grows. savedEnterText is not touched, so a resumed puzzle comes back
    // without these additions.
    if (auto* text = line.Get()) text->text += Noise();
  }
}

engine::RoutineHandle PCLockController::CharWordShow(engine::Text* keyWord, float speed) {
  // The pointer becomes a Ref on the way into the routine, which lets the typing notice between
  // characters that its text has gone.
  return StartRoutine(TypeOne(keyWord, speed));
}

engine::RoutineHandle PCLockController::CharWordShow(const std::vector<engine::Ref<engine::Text>>& keyWords,
                                                     float speed) {
  return StartRoutine(TypeInOrder(keyWords, speed));
}

engine::RoutineHandle PCLockController::CharWordShow(engine::InputField* keyWord, float speed) {
  return StartRoutine(TypeField(keyWord, speed));
}

engine::RoutineHandle PCLockController::CharAllWordShow(
    const std::vector<engine::Ref<engine::Text>>& keyWords, float speed) {
  return StartRoutine(TypeSideBySide(keyWords, speed));
}

// Splits the text, empties it and adds it back one character at a time. Even an empty text reaches
// the end, so the isPrint set by ToggleDoorOnClick is cleared in that case too.
engine::Routine PCLockController::TypeOne(engine::Ref<engine::Text> keyWord, float speed) {
  if (!keyWord) co_return;
  const std::vector<std::string> characters = Characters(keyWord->text);
  keyWord->text.clear();
  co_await engine::WaitSeconds{0.5f};
  PrintSoundToggle(true);
  for (const std::string& character : characters) {
    if (!keyWord) break;
    keyWord->text += character;
    isPrint = true;
    co_await engine::WaitSeconds{speed};
  }
  isPrint = false;
  PrintSoundToggle(false);
}

// Types one text after another, having emptied all of them first so that later ones do not show
// early. The list is taken by value because the routine outlives the caller's vector, such as
// `refs` in ShowNextWindow.
engine::Routine PCLockController::TypeInOrder(std::vector<engine::Ref<engine::Text>> keyWords, float speed) {
  std::vector<std::vector<std::string>> all;
  for (const auto& text : keyWords) {
    all.push_back(text ? Characters(text->text) : std::vector<std::string>{});
    if (text) text->text.clear();
  }
  co_await engine::WaitSeconds{0.5f};
  PrintSoundToggle(true);
  for (size_t i = 0; i < keyWords.size(); ++i) {
    for (const std::string& character : all[i]) {
      // A text that disappears ends only its own typing; the loop moves on to the next.
      if (!keyWords[i]) break;
      keyWords[i]->text += character;
      co_await engine::WaitSeconds{speed};
    }
  }
  PrintSoundToggle(false);
}

engine::Routine PCLockController::TypeField(engine::Ref<engine::InputField> keyWord, float speed) {
  if (!keyWord) co_return;
  const std::vector<std::string> characters = Characters(keyWord->text());
  keyWord->text("");
  co_await engine::WaitSeconds{0.5f};
  PrintSoundToggle(true);
  // The growing string is kept here and written whole each time, since the field's text is set
  // through a call.
  std::string shown;
  for (const std::string& character : characters) {
    if (!keyWord) break;
    shown += character;
    keyWord->text(shown);
    co_await engine::WaitSeconds{speed};
  }
  PrintSoundToggle(false);
}

engine::Routine PCLockController::TypeSideBySide(std::vector<engine::Ref<engine::Text>> keyWords,
                                                 float speed) {
  std::vector<std::vector<std::string>> all;
  for (const auto& text : keyWords) {
    all.push_back(text ? Characters(text->text) : std::vector<std::string>{});
    if (text) text->text.clear();
  }
  co_await engine::WaitSeconds{1};
  PrintSoundToggle(true);
  for (size_t next = 0;; ++next) {
    bool appended = false;
    for (size_t i = 0; i < keyWords.size(); ++i) {
      if (next >= all[i].size() || !keyWords[i]) continue;
      keyWords[i]->text += all[i][next];
      appended = true;
    }
    // A pass that added nothing means every text is complete or gone, which is the only way out of
    // the loop.
    if (!appended) break;
    isPrint = true;
    co_await engine::WaitSeconds{speed};
  }
  isPrint = false;
  PrintSoundToggle(false);
}

void PCLockController::PrintSoundToggle(bool play) {
  TerminalShared& shared = Shared();
  if (play) {
    // Starting is skipped while the sound runs, so the three typing runs of the puzzle screen
    // share one loop instead of layering three.
    if (!shared.soundRoutine.IsRunning()) shared.soundRoutine = StartRoutine(CharPrintSound());
  } else if (shared.soundRoutine.IsRunning()) {
    StopRoutine(shared.soundRoutine);
    shared.soundRoutine = {};
  }
}

engine::Routine PCLockController::CharPrintSound() {
  while (true) {
    engine::AudioSource* source = Shared().audioSource.Get();
    if (source == nullptr) co_return;
    const engine::AudioClipPtr clip = Shared().charPrint;
    source->PlayOneShot(clip);
    // Waiting for the clip's length plays it back to back. The one-second fallback keeps the loop
    // pausing when no clip was loaded.
    co_await engine::WaitSeconds{clip ? clip->length : 1.0f};
  }
}

// Flashes the outlines of the picked line for about a second. The first outline's colour is given
// to all of them, and only its alpha changes from frame to frame.
engine::Routine PCLockController::TextHiglight(engine::Ref<engine::GameObject> temp) {
  std::vector<engine::Ref<engine::Outline>> outlines;
  for (engine::Outline* outline : temp->GetComponents<engine::Outline>()) outlines.emplace_back(outline);
  if (outlines.empty()) co_return;
  glm::vec4 colour = outlines.front()->effectColor;
  float alphaTime = 0;
  auto apply = [&outlines, &colour] {
    for (const auto& outline : outlines) {
      if (outline) outline->effectColor = colour;
    }
  };
  while (true) {
    if (alphaTime > 1) {
      colour.a = 0;
      apply();
      co_return;
    }
    const float delta = engine().Time().DeltaTime();
    // Alpha rises by 2 per second for the first half second and falls at the same rate after it:
    // from 0 it peaks near 1 and returns to about 0. Frame lengths rarely add up exactly, so the
    // end of the loop sets it to 0 outright.
    colour.a += alphaTime < 0.5f ? 2 * delta : -2 * delta;
    alphaTime += delta;
    apply();
    co_await engine::NextFrame{};
  }
}
