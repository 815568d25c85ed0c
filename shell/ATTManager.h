#pragma once
// The tracking-consent gate of the first scene. On this platform there is no tracking prompt, so
// the gate answers "allowed" at once; the explanation screen and the prompt's callback are kept
// for the platforms that ask.

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class ATTManager : public engine::Component {
 public:
  // The three texts of the tracking explanation screen.
  struct LanguageContent {
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Label> message;
    engine::Ref<ui::Label> button;
    // Fills the texts by the device's system language.
    void SetUp();
  };

  engine::Ref<engine::GameObject> root;  // the explanation screen
  LanguageContent mainContent;
  std::function<void(bool)> finishAction;  // gets the gate's answer

  // Answers true at once.
  void Check(std::function<void(bool)> action);
  // The prompt's answer: true in the editor or when tracking is authorised (status 3).
  void CallbackFunction(int status);
  void ClickNext();

  static constexpr int kAuthorized = 3;
};

// Kept for the platforms with a tracking prompt; nothing to do here.
class CallATT {};
