// The dress-up window of the playground (opened from the playground's buttons and by the header,
// so the gacha can open it once its window has closed), the playground's own buttons and the
// dress-up tutorial's pointer and text box.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CageSceneWidgets.h"
#include "cage/DressUpHamster.h"
#include "cage/DressUpItem.h"
#include "cage/DressUpWindow.h"
#include "cage/HamsterAnimation.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace cagescene {
namespace {

using engine::GameObject;

// A hamster picture of the window: body, head and front foot with the dress parts over them; it
// shows what it wears but neither walks nor takes touches.
HamsterAnimation* DressedPicture(GameObject* parent, const std::string& name, const engine::Vector3& at, float size,
                                 ui::Sprite** body, ui::Sprite** head, ui::Sprite** foot) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale({size, size, 1});
  auto* model = go->AddComponent<HamsterAnimation>();
  model->iconFlag = true;
  model->catNo = HamsterAnimation::DressHamsterNoList.front();
  model->identityNo = 0;
  GameObject* scale = GameObject::Create("Scale", go);
  model->animationScaleObject = scale;
  model->animationNormalObject = GameObject::Create("Normal", scale);
  *body = Sprite(scale, "Body", 100, 80, "body_10");
  *head = Sprite(scale, "Head", 90, 70, "head_15");
  (*head)->transform().SetLocalPosition({0, 40, 0});
  *foot = Sprite(scale, "FootFront", 60, 20, "foot_front_11");
  (*foot)->transform().SetLocalPosition({0, -40, 0});
  DressParts(scale);
  return model;
}

void BuildItemTemplate(DressUpWindow* window, GameObject* content) {
  GameObject* go = GameObject::Create("DressUpItemBase", content);
  go->transform().SetLocalPosition({-130, 30, 0});
  Sprite(go, "Frame", 60, 60, "dress_item_frame");
  Box(go, 60, 60);
  go->AddComponent<ui::Button>()->onClick.Add(go, "Click");
  go->AddComponent<ui::DragScrollView>();
  auto* item = go->AddComponent<DressUpItem>();
  item->dressUpWindow = window;
  item->itemSprite = Sprite(go, "Unknown", 50, 50, "dress_unknown");
  ui::Sprite *body = nullptr, *head = nullptr, *foot = nullptr;
  item->hamsterAnimation = DressedPicture(go, "Hamster", {}, 0.45f, &body, &head, &foot);
  item->bodySprite = body;
  item->headSprite = head;
  item->footFrontSprite = foot;
  item->itemNumLabel = Label(go, "Num", {15, -22, 0});
  item->itemNumLabel->SetDimensions(40, 20);
  item->checkSprite = Sprite(go, "Check", 20, 20, "ham_check");
  item->checkSprite->transform().SetLocalPosition({-20, 20, 0});
  item->newSprite = Sprite(go, "New", 30, 14, "ham_new");
  item->newSprite->transform().SetLocalPosition({18, 24, 0});
  item->newSprite->gameObject()->SetActive(false);
  window->dressUpItemBase = item;
}

void BuildPicker(DressUpWindow* window, GameObject* panel) {
  GameObject* go = GameObject::Create("DressUpHamsterBase", panel);
  go->transform().SetLocalPosition({20, 110, 0});
  Box(go, 70, 70);
  go->AddComponent<ui::Button>()->onClick.Add(go, "Click");
  auto* entry = go->AddComponent<DressUpHamster>();
  entry->dressUpWindow = window;
  entry->selectSprite = Sprite(go, "Select", 72, 72, "dress_select");
  entry->hamSprite = Sprite(go, "Hamster", 64, 64);
  window->dressUpHamsterBase = entry;
}

}  // namespace

void DressParts(GameObject* parent) {
  struct Part {
    DressUp::Type type;
    int32_t no;
    int w, h;
    engine::Vector3 at;
  };
  // Clothes have a back picture behind the body and a front picture over it.
  for (const Part& part :
       {Part{DressUp::Type::clothes, 0, 110, 90, {0, -10, 0}}, Part{DressUp::Type::clothes, 1, 110, 90, {0, -15, 0}},
        Part{DressUp::Type::face, 0, 70, 40, {0, 20, 0}}, Part{DressUp::Type::head, 0, 80, 60, {0, 55, 0}}}) {
    // Named after the type's first item: the model re-reads type and picture from the name.
    const std::string name = DressUp::GetSpriteName(part.type, 1, part.no);
    ui::Sprite* picture = Sprite(parent, "Dress_" + name, part.w, part.h, name);
    picture->transform().SetLocalPosition(part.at);
    picture->gameObject()->AddComponent<DressUp>();
  }
}

void BuildDressUpWindow(GameObject* uiRoot, CageManager* cage, Header& header) {
  GameObject* controller = cage->gameObject();
  ui::Label* text = nullptr;
  MessageWindow* popup = Window(uiRoot, "DressWindow", &text);
  text->SetText("");
  GameObject* go = popup->gameObject();
  auto* window = go->AddComponent<DressUpWindow>();
  window->cageManager = cage;
  header.dressUpWindow = popup;
  cage->dressWindow = window;
  if (auto* close = go->FindChild("CloseButton")->GetComponent<ui::Button>()) {
    close->onClick.Add(go, "CloseDressUpWindow");
    close->onClick.Add(controller, "SetDressFingerTransform", "3");
  }
  Label(go, "Title", {0, 150, 0})
      ->SetText(LocalizationCustom::Get("DressWindowTitle", LocalizationCustom::LocalizeType::Normal));

  ui::Sprite *body = nullptr, *head = nullptr, *foot = nullptr;
  window->hamsterAnimation = DressedPicture(go, "Preview", {-140, 80, 0}, 1.0f, &body, &head, &foot);
  window->bodySprite = body;
  window->headSprite = head;
  window->footFrontSprite = foot;
  BuildPicker(window, go);

  window->dressCapacityLabel = Label(go, "Capacity", {60, 40, 0});
  window->dressCapacityLabel->SetDimensions(80, 30);
  GameObject* plus = Button(go, "DressCapacityPlusButton", {150, 40, 0}, go, "");
  plus->GetComponent<ui::Button>()->onClick.Clear();
  auto* buy = plus->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::DressCapacity;
  window->dressCapacityPlusButton = buy;

  static const char* kTabKeys[] = {"DressTab1", "DressTab2", "DressTab3"};
  for (int32_t t = 0; t < 3; ++t) {
    GameObject* tab = Button(go, "Tab" + std::to_string(t), {-120.0f + 120.0f * static_cast<float>(t), -10, 0}, go,
                             "SetTab", std::to_string(t));
    Label(tab, "Label")->SetText(LocalizationCustom::Get(kTabKeys[t], LocalizationCustom::LocalizeType::Normal));
    ui::Sprite* filter = Sprite(tab, "Filter", 120, 60, "tab_filter");
    filter->SetAlpha(0);
    window->tabFilterList.emplace_back(filter);
  }

  GameObject* view = GameObject::Create("ItemScrollView", go);
  view->transform().SetLocalPosition({0, -110, 0});
  auto* clip = view->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, 0}, {330, 140}};
  auto* scroll = view->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Horizontal;
  window->draggablePanelArrow = scroll;
  BuildItemTemplate(window, view);
  window->arrowLeft = Sprite(go, "ArrowLeft", 24, 40, "arrow_left")->gameObject();
  window->arrowLeft->transform().SetLocalPosition({-190, -110, 0});
  window->arrowRight = Sprite(go, "ArrowRight", 24, 40, "arrow_right")->gameObject();
  window->arrowRight->transform().SetLocalPosition({190, -110, 0});

  // The playground's buttons: the list, the dress-up window, and back to the cage (where the cage
  // has its playground button, so one pointer place serves both ways).
  GameObject* bar = GameObject::Create("PlaygroundButtons", uiRoot);
  bar->transform().SetLocalPosition({0, -262, 0});
  Button(bar, "CatSelectButton", {180, 0, 0}, controller, "OpenCatSelectWindow");
  Button(bar, "DressWindowButton", {-120, 0, 0}, header.gameObject(), "OpenDressUpWindow");
  Button(bar, "CageButton", {60, 0, 0}, controller, "SetDressUpScene");
  cage->dressUpSceneObjectList.emplace_back(bar);

  // The dress-up tutorial's pointer and text box, above the windows.
  GameObject* tutorial = GameObject::Create("DressTutorial", uiRoot);
  cage->dressUpTutorialPanel = tutorial->AddComponent<ui::Panel>();
  cage->dressUpTutorialPanel->SetDepth(60);
  cage->orgFingerParent = tutorial;
  cage->dressFinger = Sprite(tutorial, "DressFinger", 50, 60, "finger")->gameObject();
  cage->dressFinger->SetActive(false);
  GameObject* message = GameObject::Create("DressTutorialMessage", tutorial);
  message->transform().SetLocalPosition({0, 200, 0});
  Sprite(message, "Frame", 400, 90, "tutorial_frame");
  cage->dressTutorialLabel = Label(message, "Label");
  cage->dressTutorialMessage = message;
  message->SetActive(false);
}

}  // namespace cagescene
