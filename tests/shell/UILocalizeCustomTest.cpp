/*
 * Checks that a localizer finds the text for its key and puts it where its widget needs it: a
 * label's text, an input field's default text, or a sprite's picture together with that of the
 * button using it. The fixture supplies a small three-row table, selects English and creates a UI
 * root. Localizer adds the component to a finished widget, a step lets it start, and a later
 * language change reaches it without another step. The last test covers the loading overlay, which
 * changes its panel and sprite when shown and puts them back when hidden.
 */
#include "shell/UILocalizeCustom.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "shell/Loading.h"
#include "tests/support/EngineTest.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/Tweener.h"

namespace {

using Type = LocalizationCustom::LocalizeType;

class UILocalizeCustomTest : public testsupport::EngineTest {
 protected:
  UILocalizeCustomTest() {
    // Replaces the table's source before a language is chosen, so the lookups below use these
    // rows.
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> {
      return std::string(
          "KEY,Japanese,English\n39,ハムスター,Hamster\nSprite20,logo_20_jp,logo_20_en\n81,問い合わせ,Contact\n");
    };
    LocalizationCustom::SetLanguage("English", Type::Normal);
    // Normal and Button texts keep separate language settings, and the sprite test uses the Button
    // one.
    LocalizationCustom::SetLanguage("English", Type::Button);
    uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<ui::Root>();
  }
  // A localizer added after its widget, set up before it wakes.
  UILocalizeCustom* Localizer(engine::GameObject* go, const std::string& key, Type type = Type::Normal) {
    go->SetActive(false);
    auto* localize = go->AddComponent<UILocalizeCustom>();
    localize->key = key;
    localize->localizeType = type;
    go->SetActive(true);
    return localize;
  }
  engine::GameObject* uiRoot = nullptr;
};

TEST_F(UILocalizeCustomTest, ALabelTakesItsTextOnItsFirstFrameAndFollowsLanguageChanges) {
  auto* go = engine::GameObject::Create("Title", uiRoot);
  auto* label = go->AddComponent<ui::Label>();
  label->SetText("39");  // no key: the label's text is the key
  auto* localize = Localizer(go, "");
  // Waking alone does not localize; the label still shows the raw key until the first frame.
  EXPECT_EQ(label->text(), "39");
  Step();
  EXPECT_TRUE(localize->mStarted);
  EXPECT_EQ(label->text(), "Hamster");
  // The key is copied from the label before its text is overwritten. Without that copy the
  // language change below would have to look up "Hamster".
  EXPECT_EQ(localize->key, "39");

  LocalizationCustom::SetLanguage("Japanese", Type::Normal);
  EXPECT_EQ(label->text(), "ハムスター");

  // Re-enabled after the first frame: localized again.
  label->SetText("stale");
  // No step follows, so enabling must localize at once when the component has already started.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label->text(), "ハムスター");
}

TEST_F(UILocalizeCustomTest, AnInputFieldsOwnLabelGetsTheDefaultText) {
  auto* field = engine::GameObject::Create("Field", uiRoot);
  auto* input = field->AddComponent<ui::Input>();
  auto* labelObject = engine::GameObject::Create("Label", field);
  // Linked before the localizer is added, because this link is what marks the label as the field's
  // own.
  input->label = labelObject->AddComponent<ui::Label>();
  Localizer(labelObject, "81");
  Step(2);
  EXPECT_EQ(input->defaultText, "Contact");
  EXPECT_EQ(input->label->text(), "Contact");  // shown while the value is empty
  input->SetValue("typed");
  LocalizationCustom::SetLanguage("Japanese", Type::Normal);
  EXPECT_EQ(input->defaultText, "問い合わせ");
  // With a typed value the change of language may touch the default text only; writing to the
  // label would hide what the user entered.
  EXPECT_EQ(input->label->text(), "typed");
}

TEST_F(UILocalizeCustomTest, ASpriteCaptionSetsThePictureAndItsButtonsNormalPicture) {
  auto* buttonObject = engine::GameObject::Create("Button", uiRoot);
  auto* button = buttonObject->AddComponent<ui::Button>();
  auto* caption = engine::GameObject::Create("Caption", buttonObject);
  auto* sprite = caption->AddComponent<ui::Sprite>();
  // The button's target is the caption, which ties the two together: without updating normalSprite
  // as well, the button could later restore the old picture.
  button->tweenTarget = caption;
  Localizer(caption, "Sprite20", Type::Button);
  Step(2);
  EXPECT_EQ(sprite->spriteName(), "logo_20_en");
  EXPECT_EQ(button->normalSprite, "logo_20_en");

  // A key with no text changes nothing.
  auto* plain = engine::GameObject::Create("Plain", uiRoot);
  auto* other = plain->AddComponent<ui::Sprite>();
  other->SetSpriteName("keep");
  Localizer(plain, "40");
  Step();
  EXPECT_EQ(other->spriteName(), "40");  // an unknown key is its own text
  // An empty value is ignored, in contrast to the unknown key above, which came back as its own
  // text.
  plain->GetComponent<UILocalizeCustom>()->SetValue("");
  EXPECT_EQ(other->spriteName(), "40");
}

TEST_F(UILocalizeCustomTest, TheLoadingOverlayShowsOverEverythingAndRestoresOnOff) {
  Loading::On(true, true, "");  // no overlay yet: nothing happens
  auto* overlay = engine::GameObject::Create("Loading");
  overlay->SetActive(false);
  auto* loading = overlay->AddComponent<Loading>();
  auto* rootObject = engine::GameObject::Create("Root", overlay);
  loading->root = rootObject;
  loading->panel = rootObject->AddComponent<ui::Panel>();
  loading->panel->SetDepth(5);
  loading->loadingSprite = engine::GameObject::Create("Spinner", rootObject)->AddComponent<ui::Sprite>();
  loading->loadingSprite->SetSpriteName("spinner");
  auto* backdrop = engine::GameObject::Create("Backdrop", rootObject);
  loading->backgroundSprite = backdrop->AddComponent<ui::Sprite>();
  // The overlay wakes with its fields filled in, and the root is hidden afterwards, so Loading
  // exists while nothing is shown.
  overlay->SetActive(true);
  rootObject->SetActive(false);

  // The second argument is false, which hides the backdrop; the name replaces the spinner's
  // picture until Off.
  Loading::On(true, false, "hourglass");
  EXPECT_TRUE(rootObject->activeSelf());
  EXPECT_EQ(loading->panel->depth(), 99999);
  EXPECT_EQ(loading->loadingSprite->spriteName(), "hourglass");
  EXPECT_FALSE(backdrop->activeSelf());

  Loading::Off();
  EXPECT_FALSE(rootObject->activeSelf());
  // Both the depth of 5 and the earlier sprite name come back, so On must save them before
  // overwriting.
  EXPECT_EQ(loading->panel->depth(), 5);
  EXPECT_EQ(loading->loadingSprite->spriteName(), "spinner");
}

}  // namespace
