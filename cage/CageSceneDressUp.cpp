// The dress-up window of the playground (opened from the playground's buttons and by the header,
// so the gacha can open it once its window has closed), the playground's own buttons and the
// dress-up tutorial's pointer and text box.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// Header: optional dressUpWindow.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "shell/ScenePrefab.h"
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

namespace cage {
namespace {

using engine::GameObject;

// A hamster picture of the window: body, head and front foot with the dress parts over them; it
// shows what it wears but neither walks nor takes touches.
HamsterAnimation* DressedPicture(GameObject* parent, const std::string& name, const engine::Vector3& at, float size,
                                 ui::Sprite** body, ui::Sprite** head, ui::Sprite** foot) {
  // The three body pictures go back through the out pointers, which are written without a check,
  // so each caller has to pass valid addresses. The returned model does not get these sprites
  // assigned here.
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  // The size scales everything below: at 0.45 the 100 × 80 body is shown as 45 × 36, at 1.0 it
  // keeps its full size.
  go->transform().SetLocalScale({size, size, 1});
  auto* model = go->AddComponent<HamsterAnimation>();
  model->iconFlag = true;
  // Starts as the first dressable kind, so that list must hold at least one entry.
  model->catNo = HamsterAnimation::DressHamsterNoList.front();
  model->identityNo = 0;
  // All pictures hang under this node and not under the outer object, so changing the node's scale
  // leaves the size set above alone.
  GameObject* scale = GameObject::Create("Scale", go);
  model->animationScaleObject = scale;
  model->animationNormalObject = GameObject::Create("Normal", scale);
  *body = shell::MakeSprite("Body", scale, {}, "body_10", 100, 80);
  *head = shell::MakeSprite("Head", scale, {}, "head_15", 90, 70);
  (*head)->transform().SetLocalPosition({0, 40, 0});
  *foot = shell::MakeSprite("FootFront", scale, {}, "foot_front_11", 60, 20);
  (*foot)->transform().SetLocalPosition({0, -40, 0});
  // The dress parts join the same node as the body, so they follow its scale and stay aligned with
  // it.
  DressParts(scale);
  return model;
}

// Builds a single item cell inside the scrolling content and stores it as the window's base item.
// The cell is 60 wide around x = -130, so it spans -160 to -100 and starts 5 inside the left edge
// of the 330-wide list, which lies at -165.
void BuildItemTemplate(DressUpWindow* window, GameObject* content) {
  GameObject* go = GameObject::Create("DressUpItemBase", content);
  go->transform().SetLocalPosition({-130, 30, 0});
  shell::MakeSprite("Frame", go, {}, "dress_item_frame", 60, 60);
  shell::AddTouchBox(go, 60, 60, 1);
  // The click is sent to the cell's own object, where DressUpItem reaches the window through
  // dressUpWindow. The drag component shares the touch box, so a drag that begins on a cell can
  // still scroll the list.
  go->AddComponent<ui::Button>()->onClick.Add(go, "Click");
  go->AddComponent<ui::DragScrollView>();
  auto* item = go->AddComponent<DressUpItem>();
  item->dressUpWindow = window;
  item->itemSprite = shell::MakeSprite("Unknown", go, {}, "dress_unknown", 50, 50);
  ui::Sprite *body = nullptr, *head = nullptr, *foot = nullptr;
  // At 0.45 the widest dress part, 110, comes to 49.5 and fits the cell's frame of 60.
  item->hamsterAnimation = DressedPicture(go, "Hamster", {}, 0.45f, &body, &head, &foot);
  item->bodySprite = body;
  item->headSprite = head;
  item->footFrontSprite = foot;
  item->itemNumLabel = shell::MakeSizedLabel("Num", go, {15, -22, 0}, 360, 40);
  // Shrinks the label from 360 × 40, which is wider than the whole list area, to the corner of the
  // cell.
  item->itemNumLabel->SetDimensions(40, 20);
  item->checkSprite = shell::MakeSprite("Check", go, {}, "ham_check", 20, 20);
  item->checkSprite->transform().SetLocalPosition({-20, 20, 0});
  item->newSprite = shell::MakeSprite("New", go, {}, "ham_new", 30, 14);
  item->newSprite->transform().SetLocalPosition({18, 24, 0});
  // Only the New badge starts hidden; the check mark is left visible here.
  item->newSprite->gameObject()->SetActive(false);
  window->dressUpItemBase = item;
}

// Builds the one base entry of the hamster choice. Its click goes to the entry itself, which holds
// the link to the window. The selection picture is 72 wide and the hamster 64, so a rim of 4 shows
// on each side.
void BuildPicker(DressUpWindow* window, GameObject* panel) {
  GameObject* go = GameObject::Create("DressUpHamsterBase", panel);
  go->transform().SetLocalPosition({20, 110, 0});
  shell::AddTouchBox(go, 70, 70, 1);
  go->AddComponent<ui::Button>()->onClick.Add(go, "Click");
  auto* entry = go->AddComponent<DressUpHamster>();
  entry->dressUpWindow = window;
  entry->selectSprite = shell::MakeSprite("Select", go, {}, "dress_select", 72, 72);
  entry->hamSprite = shell::MakeSprite("Hamster", go, {}, "", 64, 64);
  window->dressUpHamsterBase = entry;
}

}  // namespace

// Shared by the window's pictures and the playground's models, so a change of place or size here
// shows in both. Each call adds four pictures: two for clothes, one for face and one for head.
void DressParts(GameObject* parent) {
  // The number is handed to GetSpriteName and tells the two clothes pictures apart. The place is
  // relative to the parent, so it assumes a body centred at the parent's origin.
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
    ui::Sprite* picture = shell::MakeSprite("Dress_" + name, parent, {}, name, part.w, part.h);
    picture->transform().SetLocalPosition(part.at);
    // Added last, so the object's name and picture are already in place whenever the component
    // reads them.
    picture->gameObject()->AddComponent<DressUp>();
  }
}

// Creates the window once and registers it twice: the header gets the popup and the cage gets the
// DressUpWindow component on the same object. The playground's own button opens it through the
// header, so the header's field has to be set for that button to work.
void BuildDressUpWindow(GameObject* uiRoot, CageManager* cage, Header& header) {
  GameObject* controller = cage->gameObject();
  MessageWindow* popup = shell::MakeBarePopup("DressWindow", uiRoot, {}, "window_frame", 440, 360);
  // The popup's built-in text is emptied because this window brings its own labels. MakeBarePopup
  // must have supplied that label, as it is used without a check.
  ui::Label* text = popup->textMesh.get();
  text->SetText("");
  GameObject* go = popup->gameObject();
  auto* window = go->AddComponent<DressUpWindow>();
  window->cageManager = cage;
  header.dressUpWindow = popup;
  cage->dressWindow = window;
  // The popup has to contain a child named CloseButton; the condition only covers one that has no
  // button component. The two calls are added to the button's list: the first closes the window,
  // the second passes "3" to the cage's tutorial pointer.
  if (auto* close = go->FindChild("CloseButton")->GetComponent<ui::Button>()) {
    close->onClick.Add(go, "CloseDressUpWindow");
    close->onClick.Add(controller, "SetDressFingerTransform", "3");
  }
  shell::MakeSizedLabel("Title", go, {0, 150, 0}, 360, 40)
      ->SetText(LocalizationCustom::Get("DressWindowTitle", LocalizationCustom::LocalizeType::Normal));

  ui::Sprite *body = nullptr, *head = nullptr, *foot = nullptr;
  window->hamsterAnimation = DressedPicture(go, "Preview", {-140, 80, 0}, 1.0f, &body, &head, &foot);
  window->bodySprite = body;
  window->headSprite = head;
  window->footFrontSprite = foot;
  BuildPicker(window, go);

  window->dressCapacityLabel = shell::MakeSizedLabel("Capacity", go, {60, 40, 0}, 360, 40);
  window->dressCapacityLabel->SetDimensions(80, 30);
  GameObject* plus = shell::MakeButton("DressCapacityPlusButton", go, {150, 40, 0}, "button_base", 120, 60, go, "");
  // Removes the callback that MakeButton was given, since this button works through the purchase
  // component. The clearing comes before that component is added; the other way round it would
  // also drop a callback the component registers on being added.
  plus->GetComponent<ui::Button>()->onClick.Clear();
  auto* buy = plus->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::DressCapacity;
  window->dressCapacityPlusButton = buy;

  static const char* kTabKeys[] = {"DressTab1", "DressTab2", "DressTab3"};
  // The tabs lie at x = -120, 0 and 120, and at 120 wide they touch without a gap. The index is
  // used for the text key, SetTab's argument and the place in tabFilterList, so all three must
  // keep one order.
  for (int32_t t = 0; t < 3; ++t) {
    GameObject* tab = shell::MakeButton("Tab" + std::to_string(t), go,
                                        {-120.0f + 120.0f * static_cast<float>(t), -10, 0}, "button_base", 120, 60, go,
                                        "SetTab", std::to_string(t));
    shell::MakeSizedLabel("Label", tab, {}, 360, 40)
        ->SetText(LocalizationCustom::Get(kTabKeys[t], LocalizationCustom::LocalizeType::Normal));
    ui::Sprite* filter = shell::MakeSprite("Filter", tab, {}, "tab_filter", 120, 60);
    // The filter is made invisible by its alpha and stays active, so showing it takes an alpha
    // change and not an activation.
    filter->SetAlpha(0);
    window->tabFilterList.emplace_back(filter);
  }

  GameObject* view = GameObject::Create("ItemScrollView", go);
  view->transform().SetLocalPosition({0, -110, 0});
  auto* clip = view->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  // The visible area is 330 × 140 around the view's centre at y = -110, so in the window it spans
  // x from -165 to 165 and y from -180 to -40.
  clip->baseClipRegion = {{0, 0}, {330, 140}};
  auto* scroll = view->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Horizontal;
  window->draggablePanelArrow = scroll;
  // The base item goes under the view itself so that the panel clips it and the scroll view moves
  // it. The arrows below hang on the window instead and stay put at the sides.
  BuildItemTemplate(window, view);
  window->arrowLeft = shell::MakeSprite("ArrowLeft", go, {}, "arrow_left", 24, 40)->gameObject();
  window->arrowLeft->transform().SetLocalPosition({-190, -110, 0});
  window->arrowRight = shell::MakeSprite("ArrowRight", go, {}, "arrow_right", 24, 40)->gameObject();
  window->arrowRight->transform().SetLocalPosition({190, -110, 0});

  // The playground's buttons: the list, the dress-up window, and back to the cage (where the cage
  // has its playground button, so one pointer place serves both ways).
  GameObject* bar = GameObject::Create("PlaygroundButtons", uiRoot);
  bar->transform().SetLocalPosition({0, -262, 0});
  shell::MakeButton("CatSelectButton", bar, {shell::HubSideX(kBarButtonWidth), 0, 0}, "button_base", kBarButtonWidth,
                    60, controller, "OpenCatSelectWindow");
  // Goes through the header and not directly to the window, so it relies on header.dressUpWindow
  // set above.
  shell::MakeButton("DressWindowButton", bar, {-120, 0, 0}, "button_base", kBarButtonWidth, 60, header.gameObject(),
                    "OpenDressUpWindow");
  shell::MakeButton("CageButton", bar, {60, 0, 0}, "button_base", kBarButtonWidth, 60, controller, "SetDressUpScene");
  // The three buttons share one parent, so this single entry is enough to switch them together
  // with the other dress-up objects.
  cage->dressUpSceneObjectList.emplace_back(bar);

  // The dress-up tutorial's pointer and text box, above the windows.
  GameObject* tutorial = GameObject::Create("DressTutorial", uiRoot);
  cage->dressUpTutorialPanel = tutorial->AddComponent<ui::Panel>();
  // Depth 60 is also higher than the 40 used by the help books.
  cage->dressUpTutorialPanel->SetDepth(60);
  // The pointer starts under this object, and the cage keeps that first parent separately from the
  // pointer, so it stays known if the pointer is hung elsewhere.
  cage->orgFingerParent = tutorial;
  cage->dressFinger = shell::MakeSprite("DressFinger", tutorial, {}, "finger", 50, 60)->gameObject();
  cage->dressFinger->SetActive(false);
  // The label and its box come back separately: steps write into the label, while the box is what
  // gets shown or hidden.
  const TutorialMessage message = PlaceTutorialMessage("DressTutorialMessage", tutorial, 400);
  cage->dressTutorialLabel = message.label;
  cage->dressTutorialMessage = message.box;
}

}  // namespace cage
