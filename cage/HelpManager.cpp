/*
 * Turns the pages of a help book. statusIndex picks the topic, and each topic keeps its own page
 * number, so returning to a tab shows the page it was left on. Opening the book or changing topic
 * goes through InitPaper, which resolves paperName before ShowPaper builds a picture name from it;
 * page turns call ShowPaper alone and reuse that name. Without a valid topic the getters give
 * empty text or 0.
 */
#include "cage/HelpManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

// A key missing from the table is returned unchanged, so a topic can also carry the picture prefix
// itself.
std::string Text(const std::string& key, LocalizationCustom::LocalizeType type) {
  return LocalizationCustom::Exists(key, type) ? LocalizationCustom::Get(key, type) : key;
}

}  // namespace

const engine::MessageTable& HelpManager::Messages() const {
  // ChangeHelp is overloaded, so the cast selects the text version for messages.
  static const engine::MessageTable table(
      {{"OpenHelp", &HelpManager::OpenHelp},
       {"NextPaper", &HelpManager::NextPaper},
       {"PrevPaper", &HelpManager::PrevPaper},
       {"EndPaper", &HelpManager::EndPaper},
       {"ChangeHelp", static_cast<void (HelpManager::*)(const std::string&)>(&HelpManager::ChangeHelp)}},
      engine::Component::Messages());
  return table;
}

bool HelpManager::HelpFlag() const { return engine::Prefs::GetInt(HelpFlagKey, 0) == 1; }

void HelpManager::SetHelpFlag(bool value) {
  if (value) engine::Prefs::SetInt(HelpFlagKey, 1);
}

// The pointer leads into helpStatusList, so it must not be kept across a change of that vector.
HelpManager::HelpStatus* HelpManager::HelpStatusNow() {
  if (statusIndex < 0 || statusIndex >= static_cast<int32_t>(helpStatusList.size())) return nullptr;
  return &helpStatusList[static_cast<size_t>(statusIndex)];
}

std::string HelpManager::SpriteName() {
  const HelpStatus* status = HelpStatusNow();
  return status != nullptr ? status->spriteName : "";
}

int32_t HelpManager::PaperMax() {
  const HelpStatus* status = HelpStatusNow();
  return status != nullptr ? status->paperMax : 0;
}

int32_t HelpManager::PaperNo() {
  const HelpStatus* status = HelpStatusNow();
  return status != nullptr ? status->paperNo : 0;
}

void HelpManager::SetPaperNo(int32_t value) {
  if (HelpStatus* status = HelpStatusNow()) status->paperNo = value;
}

void HelpManager::OpenHelp() {
  // Set before InitPaper, which already asks the loader for the first page.
  if (resourcesBytesLoader) resourcesBytesLoader->uiPanel = endPanel;
  InitPaper();
  if (endLabel) endLabel->SetText(LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button));
  if (flagEndObject) flagEndObject->SetActive(HelpFlag());
}

void HelpManager::InitPaper() {
  if (helpPaper) helpPaper->SetActive(true);
  paperName = Text(SpriteName(), LocalizationCustom::LocalizeType::Normal);
  // A topic starts with paperNo at -1, so its first opening begins at page 1; later openings keep
  // the stored page.
  if (PaperNo() <= 0) SetPaperNo(1);
  ShowPaper();
  SetTabColors();
}

// With the prefix help_jp_ and page 3 of 8, the loader is asked for help_jp_3, the counter reads
// 3/8 and both buttons show. Page 1 hides the previous button; page 8 hides the next one and shows
// the end object.
void HelpManager::ShowPaper() {
  const int32_t page = PaperNo();
  const int32_t last = PaperMax();
  if (resourcesBytesLoader) resourcesBytesLoader->Set(paperName + std::to_string(page));
  if (pageIndexLabel) pageIndexLabel->SetText(std::to_string(page) + "/" + std::to_string(last));
  if (endObject) endObject->SetActive(page >= last);
  toolkit::SetShown(prevPaperButton, page > 1);
  toolkit::SetShown(nextPaperButton, page < last);
}

// Repaints every tab rather than just the two that changed, and fetches the label texts again each
// time.
void HelpManager::SetTabColors() {
  for (size_t i = 0; i < helpStatusList.size(); ++i) {
    HelpStatus& status = helpStatusList[i];
    const engine::Color& color = static_cast<int32_t>(i) == statusIndex ? tabColorOn : tabColorOff;
    for (auto& sprite : status.tabSpriteList) {
      if (sprite) sprite->SetColor(color);
    }
    for (auto& label : status.tabLabelList) {
      if (!label) continue;
      label->SetColor(color);
      label->SetText(LocalizationCustom::Get(status.tabText, LocalizationCustom::LocalizeType::Button));
    }
  }
}

void HelpManager::NextPaper() {
  if (HelpStatusNow() == nullptr) return;
  // Clamped to the last page: on page 8 of 8, min(9, 8) stays at 8.
  SetPaperNo(std::min(PaperNo() + 1, PaperMax()));
  ShowPaper();
}

void HelpManager::PrevPaper() {
  if (HelpStatusNow() == nullptr) return;
  SetPaperNo(std::max(PaperNo() - 1, 1));
  ShowPaper();
}

void HelpManager::EndPaper() {
  // Stored whatever page is open. NameInputWindow::StartStep reads it through HelpFlag before it
  // opens the player's first naming.
  engine::Prefs::SetInt(HelpFlagKey, 1);
  if (helpPaper) helpPaper->SetActive(false);
}

// The whole text must be a number: "1" passes, while "", " 1" and "1a" are ignored. "-1" parses
// but fails the range test of the other overload.
void HelpManager::ChangeHelp(const std::string& index) {
  int32_t value = -1;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
  if (error != std::errc() || end != index.data() + index.size()) return;
  ChangeHelp(value);
}

void HelpManager::ChangeHelp(int32_t index) {
  if (index == statusIndex) return;
  if (index < 0 || index >= static_cast<int32_t>(helpStatusList.size())) return;
  statusIndex = index;
  InitPaper();
}
