/*
 * Fills a strip with the prizes of one wheel mode by copying a template object. Start clears
 * earlier copies, then makes one for each row with a positive piece_id and passes it the row to
 * show. The mode's information must pass WheelGame's check first, or the strip is left as it was.
 */
#include "minigames/PrizeList.h"

#include <string>

#include "engine/GameObject.h"
#include "minigames/WheelGame.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

void Prize::Set(const GachaTest::RouletteList& prize) {
  row = prize;
  if (icon) BuyDiamondWindow::SetSpriteName(*icon, static_cast<shops::Category>(prize.e_cat), prize.e_id, false);
  if (numLabel) numLabel->SetText("x" + std::to_string(prize.e_vol));
}

void Prize::Update() {
  if (check) check->SetAlpha(0);
}

void PrizeList::Start() {
  Prize* templ = prize.get();
  if (templ == nullptr || !WheelGame::CheckInformation(gameMode)) return;
  for (auto& copy : prizeList)
    if (copy) engine::GameObject::Destroy(copy->gameObject());
  prizeList.clear();
  engine::Transform* parentTransform = templ->transform().parent();
  engine::GameObject* parent = parentTransform != nullptr ? &parentTransform->gameObject() : nullptr;
  const auto& rows = WheelGame::GameInformationList[static_cast<size_t>(gameMode)].roulette_list;
  // The template is active only while it is copied and is hidden again at the end, leaving just
  // the copies.
  templ->gameObject()->SetActive(true);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].piece_id <= 0) continue;
    engine::GameObject* object =
        engine::GameObject::Instantiate(*templ->gameObject(), parent, "Prize" + std::to_string(i + 1));
    auto* copy = object->GetComponent<Prize>();
    // The references are looked up among the copy's own children, so Set changes this copy and not
    // the template.
    if (engine::GameObject* icon = object->FindChild("Icon")) copy->icon = icon->GetComponent<ui::Sprite>();
    if (engine::GameObject* num = object->FindChild("Num")) copy->numLabel = num->GetComponent<ui::Label>();
    if (engine::GameObject* check = object->FindChild("Check")) copy->check = check->GetComponent<ui::Sprite>();
    engine::Vector3 at = templ->transform().localPosition();
    // The offset counts the copies made so far, not the rows, so skipped rows leave no gap. If row
    // 1 is skipped, row 2 becomes "Prize2" at offset 0.
    at.x += DistanceX * static_cast<float>(prizeList.size());
    object->transform().SetLocalPosition(at);
    copy->Set(rows[i]);
    prizeList.emplace_back(copy);
  }
  templ->gameObject()->SetActive(false);
}
