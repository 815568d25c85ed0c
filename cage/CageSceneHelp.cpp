// The help books of the cage: paged pictures behind a page counter, previous
// and next buttons, topic tabs and an end button on the last page.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// Header: optional catHelpManager.

#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "shell/ScenePrefab.h"
#include "cage/HelpManager.h"
#include "cage/ResourcesBytesLoader.h"
#include "engine/World.h"
#include "shell/Header.h"
#include "ui/Button.h"

namespace cage {
namespace {

// The dress-up tutorial's panel uses depth 60, so a value above that would put the books in front
// of its pointer and text.
constexpr int kBookDepth = 40;
constexpr int kBookRenderQueue = 3100;

// Topics are written as brace lists in field order. Both keys are plain strings, so swapping them
// compiles without complaint and mixes up picture prefix and tab text.
struct Topic {
  const char* prefixKey;  // text key of the page pictures' name prefix
  int pages;
  const char* tabKey;
};

// The page buttons: 120 × 60; the book shows or hides their pictures.
constexpr int kPageButtonWidth = 120;
constexpr int kPageButtonHeight = 60;

// Builds one complete book. HelpManager sits on the root, which stays active, and everything
// visible hangs under Paper, which starts hidden. The buttons therefore always have an active
// target, whether or not the book is open.
HelpManager* BuildBook(engine::GameObject* ui, const std::string& name, const std::string& flagKey,
                       const std::vector<Topic>& topics, engine::GameObject* alsoOnEnd) {
  engine::GameObject* root = engine::GameObject::Create(name, ui);
  auto* help = root->AddComponent<HelpManager>();
  // Each book is given its own key, so the flag of one does not stand for the other.
  help->HelpFlagKey = flagKey;
  help->tabColorOn = engine::Color::white();
  help->tabColorOff = {0.6f, 0.6f, 0.6f, 1};
  engine::GameObject* paper = engine::GameObject::Create("Paper", root);
  paper->SetActive(false);
  help->helpPaper = paper;
  // The book is drawn over the cage's windows; its filter takes every tap behind it.
  help->endPanel = paper->AddComponent<ui::Panel>();
  help->endPanel->SetDepth(kBookDepth);
  help->endPanel->startingRenderQueue = kBookRenderQueue;
  ui::Sprite* filter = shell::MakeSprite("Fillter", paper, {}, "filter_black", 480, 800);
  // Depth -1 puts the dark filter behind the book's other pictures, so it does not cover the page
  // and buttons.
  filter->SetDepth(-1);
  shell::AddTouchBox(filter->gameObject(), 480, 800, 1);
  engine::GameObject* page = engine::GameObject::Create("Page", paper);
  page->transform().SetLocalPosition({0, 40, 0});
  auto* loader = page->AddComponent<ResourcesBytesLoader>();
  loader->_renderer = page->AddComponent<engine::Renderer>();
  // A material is created for each book, so a change to the page of one does not show in the
  // other.
  loader->material = std::make_shared<engine::Material>(engine::Material{"HelpPage"});
  help->resourcesBytesLoader = loader;
  help->pageIndexLabel = shell::MakeSizedLabel("PageIndex", paper, {0, -250, 0}, 360, 40);
  help->prevPaperButton = shell::MakeButton("PrevButton", paper, {-180, -250, 0}, "button_base", kPageButtonWidth,
                                            kPageButtonHeight, root, "PrevPaper")
                              ->GetComponent<ui::Sprite>();
  help->nextPaperButton = shell::MakeButton("NextButton", paper, {180, -250, 0}, "button_base", kPageButtonWidth,
                                            kPageButtonHeight, root, "NextPaper")
                              ->GetComponent<ui::Sprite>();
  engine::GameObject* end =
      shell::MakeButton("EndButton", paper, {0, -320, 0}, "button_base", 120, 60, root, "EndPaper");
  // The optional second receiver is called in addition to the book's own EndPaper. The close
  // button below gets the same pair, so both ways out have to be kept alike; otherwise the
  // receiver would miss one of them.
  if (alsoOnEnd != nullptr) end->GetComponent<ui::Button>()->onClick.Add(alsoOnEnd, "EndPaper");
  help->endObject = end;
  help->endLabel = shell::MakeSizedLabel("Label", end, {}, 360, 40);
  engine::GameObject* close =
      shell::MakeButton("CloseButton", paper, {200, 330, 0}, "button_base", 120, 60, root, "EndPaper");
  if (alsoOnEnd != nullptr) close->GetComponent<ui::Button>()->onClick.Add(alsoOnEnd, "EndPaper");
  help->flagEndObject = close;
  for (size_t i = 0; i < topics.size(); ++i) {
    HelpManager::HelpStatus status;
    status.spriteName = topics[i].prefixKey;
    status.paperMax = topics[i].pages;
    status.tabText = topics[i].tabKey;
    // A book with a single topic gets no tabs, and its tab lists stay empty.
    if (topics.size() > 1) {
      // Centres the tabs around zero: two topics give (0 - 0.5) * 130 = -65 and (1 - 0.5) * 130 =
      // 65. Tabs 120 wide then leave a gap of 10.
      const float x = (static_cast<float>(i) - static_cast<float>(topics.size() - 1) / 2) * 130;
      engine::GameObject* tab = shell::MakeButton("Tab" + std::to_string(i), paper, {x, 300, 0}, "button_base", 120, 60,
                                                  root, "ChangeHelp", std::to_string(i));
      status.tabSpriteList.push_back(tab->GetComponentInChildren<ui::Sprite>());
      status.tabLabelList.push_back(shell::MakeSizedLabel("Label", tab, {}, 360, 40));
    }
    // Entries are stored in topic order, which is also the index that the tab passes to
    // ChangeHelp. The status is moved from here and must not be read afterwards.
    help->helpStatusList.push_back(std::move(status));
  }
  return help;
}

}  // namespace

// The cage's book has two topics and tells the cage when it ends; the dress-up book has one topic
// and passes no second receiver. Should run after the cage menu and the headers exist, because
// both are linked only as found now.
void BuildHelpBooks(engine::GameObject* uiRoot, CageManager* cage) {
  HelpManager* catHelp = BuildBook(uiRoot, "CatHelpManager", "HelpFlagKey",
                                   {{"help_jp_", 4, "HelpTab1"}, {"help_mix_jp_", 3, "HelpTab2"}}, cage->gameObject());
  cage->catHelpManager = catHelp;
  cage->dressHelpManager =
      BuildBook(uiRoot, "DressHelpManager", "DressHelpFlagKey", {{"help_dress_jp_", 3, "HelpTab3"}}, nullptr);
  if (cage->menuWindow)
    shell::MakeButton("Help", cage->menuWindow->gameObject(), {0, -200, 0}, "button_base", 120, 60,
                      catHelp->gameObject(), "OpenHelp");
  // The argument true includes inactive headers. A header created after this point is not given
  // the book.
  for (Header* header : engine::FindObjectsOfType<Header>(true)) header->catHelpManager = catHelp;
}

}  // namespace cage
