// The keypad: the keys labelled by position, entries up to the code's length, "Back" clearing
// the whole entry, a wrong code's error status, the accepted state with dead keys, codes with
// "_" and "#", and the empty code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locations/doors/CodeLock.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Keypad builds a popup with an entry field, its placeholder and sixteen keys. Tests find keys by
// the label the lock gave them, press them, and read the result from the field, the placeholder
// and the unlock flag. Building goes through an inactive popup because the lock labels the keys
// and takes the code's length when it starts.
class CodeLockTest : public vorlane::testing::EngineFixture {
 protected:
  // Fourteen keys have fixed labels, and the two extra ones show what happens past them.
  static constexpr int kKeys = 16;

  // With setCode false the password is left untouched, so the lock keeps its default code.
  CodeLock* Keypad(const std::string& code, bool setCode = true) {
    engine::GameObject* popup = engine.CreateObject("Popup");
    popup->SetActive(false);
    engine::GameObject* field = engine.CreateObject("Field", popup);
    input = field->AddComponent<engine::InputField>();
    placeholder = engine.CreateObject("Placeholder", field)->AddComponent<engine::Text>();
    input->placeholder = placeholder;
    auto* lock = popup->AddComponent<CodeLock>();
    lock->inputField = input;
    shown = engine.CreateObject("Shown", popup);
    shown->SetActive(false);
    hidden = engine.CreateObject("Hidden", popup);
    // The null entry checks that accepting a code passes over an unset object and still shows the
    // others.
    lock->objectsOn = {shown, nullptr};
    lock->objectsOff = {hidden};
    for (int i = 0; i < kKeys; ++i) {
      engine::GameObject* key = engine.CreateObject("Key" + std::to_string(i + 1), popup);
      auto* rect = key->AddComponent<engine::RectTransform>();
      key->AddComponent<engine::Button>();
      engine.CreateObject("Label", key)->AddComponent<engine::Text>();
      // The order of this list decides the labels: the tenth entry becomes "0" and the fifteenth
      // "15". The list holds the keys' transforms, from which the button and the label are
      // reached.
      lock->allButtons.emplace_back(rect);
    }
    if (setCode) lock->password = code;
    popup->SetActive(true);
    Frames(1);
    return lock;
  }
  // Presses the key labelled `label`.
  void Press(const CodeLock& lock, const std::string& label) {
    // The search goes by the text on screen, so it works only after the lock has labelled the
    // keys. It stops at the first match, giving one press per call.
    for (const auto& key : lock.allButtons) {
      if (key->gameObject().GetComponentInChildren<engine::Text>()->text == label) {
        key->gameObject().GetComponent<engine::Button>()->Press();
        return;
      }
    }
    ADD_FAILURE() << "no key " << label;
  }
  // Each character is taken as one label, so "Back", "Accept" and "15" need Press instead.
  void Type(const CodeLock& lock, const std::string& keys) {
    for (char c : keys) Press(lock, std::string(1, c));
  }

  platform::fakes::PlatformTestServices services;
  engine::InputField* input = nullptr;
  engine::Text* placeholder = nullptr;
  engine::GameObject* shown = nullptr;
  engine::GameObject* hidden = nullptr;
};

TEST_F(CodeLockTest, the_keys_are_labelled_by_their_position) {
  CodeLock* lock = Keypad("580274");
  std::vector<std::string> labels;
  for (const auto& key : lock->allButtons)
    labels.push_back(key->gameObject().GetComponentInChildren<engine::Text>()->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "_", "#",
                                              "Back", "Accept", "15", "16"}));
  EXPECT_FALSE(input->Interactable()) << "only the keys type";
  // The limit is the length of the code, here six digits.
  EXPECT_EQ(input->characterLimit, 6);
  EXPECT_EQ(placeholder->text, "Enter the code:");
  EXPECT_EQ(placeholder->color, glm::vec4(0, 0, 0, 1));
}

TEST_F(CodeLockTest, a_new_keypad_asks_for_its_own_default_code) {
  CodeLock* lock = Keypad("", false);
  EXPECT_EQ(lock->password, "580274");
  Type(*lock, "580274");
  Press(*lock, "Accept");
  EXPECT_TRUE(lock->unlock);
}

TEST_F(CodeLockTest, the_right_code_is_accepted_for_the_rest_of_the_keypads_life) {
  CodeLock* lock = Keypad("4711");
  Type(*lock, "47115");  // the key past the code's length is ignored
  EXPECT_EQ(input->text(), "4711");
  Press(*lock, "Accept");
  EXPECT_TRUE(lock->unlock);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_EQ(input->text(), "");
  EXPECT_EQ(placeholder->text, "PASSWORD ACCEPTED");
  EXPECT_EQ(placeholder->color, glm::vec4(0, 1, 0, 1));
  // Both the digits and "Back" are tried, since "Back" would otherwise bring the prompt back in
  // place of the accepted text.
  Type(*lock, "12");
  Press(*lock, "Back");
  EXPECT_EQ(input->text(), "") << "no key reacts any more";
  EXPECT_EQ(placeholder->text, "PASSWORD ACCEPTED");
}

TEST_F(CodeLockTest, a_wrong_code_empties_the_entry_with_the_error_until_back) {
  CodeLock* lock = Keypad("4711");
  // As long as the code and wrong only in the last digit, so the refusal is not a matter of
  // length.
  Type(*lock, "4712");
  Press(*lock, "Accept");
  EXPECT_FALSE(lock->unlock);
  EXPECT_EQ(input->text(), "");
  EXPECT_EQ(placeholder->text, "ERROR");
  EXPECT_EQ(placeholder->color, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(hidden->ActiveSelf());
  Type(*lock, "47");
  EXPECT_EQ(placeholder->text, "ERROR") << "the prompt comes back only with Back";
  // Without this the next entry would continue after "47", fill up at "4747" and be refused.
  Press(*lock, "Back");
  EXPECT_EQ(input->text(), "") << "Back clears the whole entry";
  EXPECT_EQ(placeholder->text, "Enter the code:");
  Type(*lock, "4711");
  Press(*lock, "Accept");
  EXPECT_TRUE(lock->unlock) << "still usable after a wrong code";
}

struct CodeCase {
  const char* what;
  std::string code;
  std::string keys;  // pressed one by one; '!' stands for the key labelled "15"
  bool accepted;
};

// CodeLockTest already derives from the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class CodeLockCodeTest : public CodeLockTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeLockCodeTest, the_code_is_compared_exactly) {
  const CodeCase& c = GetParam();
  CodeLock* lock = Keypad(c.code);
  // The replacement is needed because keys is read one character at a time and the label "15" has
  // two.
  for (char k : c.keys) Press(*lock, k == '!' ? std::string("15") : std::string(1, k));
  Press(*lock, "Accept");
  EXPECT_EQ(lock->unlock, c.accepted);
}

// For "915" the presses are "9" and the fifteenth key, which types both of its digits, so two
// presses fill three places. With the empty code no key fits, so the entry stays empty and still
// matches after "12". The names must be unique and made of letters, digits and underscores,
// because they become test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeLockCodeTest,
    ::testing::Values(CodeCase{"underscore_and_hash", "1_#0", "1_#0", true},
                      CodeCase{"the_key_past_fourteen_types_its_position", "915", "9!", true},
                      CodeCase{"the_empty_code_takes_accept_alone", "", "", true},
                      CodeCase{"the_empty_code_ignores_keys", "", "12", true},
                      CodeCase{"a_short_entry", "4711", "471", false},
                      CodeCase{"the_same_digits_in_another_order", "4711", "7411", false}),
    vorlane::testing::CaseNames([](const CodeCase& c) { return std::string(c.what); }));

}  // namespace
