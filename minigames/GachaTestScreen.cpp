// The capsule gacha screen: its prices and pay marks from the prize table's price rows, the free
// collection draw's countdown, the tickets, the capsule animation's end and the screen's buttons.
#include "cage/CageManager.h"
#include "cage/HamsterAnimation.h"
#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/media/Animator.h"
#include "minigames/GachaTest.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using Currency = BuyDiamondButton::CurrencyType;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(ui::Widget* widget, bool shown) {
  if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

// The enum value is the row's place in the item list. A list too short for the type gives null, so
// callers test the result before they write a price.
BuyDiamondButton::Item* Row(BuyDiamondButton::ItemType type) {
  auto& rows = BuyDiamondButton::itemList();
  const auto index = static_cast<size_t>(type);
  return index < rows.size() ? &rows[index] : nullptr;
}

// Both tests count: with the timer at 0 a draw is free only while the configured time is above 0,
// so a setting of 0 turns free draws off altogether.
bool FreeCollectionReady(const SaveData& save) {
  return save.data.collectionGachaTimer <= 0 && DiamondShop::CollectionGachaTime.Get() > 0;
}

// Prices one catalogue row and its marks: free, by ticket, or at the price in its currency.
struct PayMarks {
  engine::Ref<engine::GameObject> freeMark;
  engine::Ref<ui::Label> priceLabel;
  engine::Ref<ui::Sprite> payIcon;
  engine::Ref<engine::GameObject> ticketIcon;
  engine::Ref<ui::Label> description;
};

// Writes the shop row and its marks together, so the price charged and the price shown agree. A
// free draw shows the free mark beside the currency icon, a ticket draw shows only the ticket
// icon, and a paid draw shows the price beside the currency icon. Callers never pass free and
// ticket both true; that pair would hide all four marks.
void PriceRow(BuyDiamondButton::ItemType type, const PayMarks& marks, bool free, bool ticket, int32_t price,
              bool diamonds) {
  BuyDiamondButton::Item* row = Row(type);
  if (row == nullptr || !marks.payIcon) return;
  // Free and ticket draws put 0 in the row, while the currency still follows the price table.
  row->itemPrice = free || ticket ? 0 : price;
  row->currency = diamonds ? Currency::Diamond : Currency::Coin;
  SetShown(marks.freeMark, free && !ticket);
  SetShown(marks.priceLabel.get(), !free && !ticket);
  SetShown(marks.payIcon.get(), !ticket);
  SetShown(marks.ticketIcon, ticket && !free);
  if (marks.description) marks.description->SetText(BuyDiamondButton::GetDescriptionText(type));
  BuyDiamondWindow::SetSpriteName(*marks.payIcon, diamonds ? shops::Category::Diamond : shops::Category::Coin, -1,
                                  false);
}

}  // namespace

GachaTest::GachaTest() {
  // A limit of 0 or less gives 0 without asking the generator, so an empty range is no special
  // case for the caller.
  randomRange = [](int32_t maxExclusive) { return maxExclusive <= 0 ? 0 : engine::Random::Range(0, maxExclusive); };
}

void GachaTest::Start() {
  if (gachaAnimator) gachaAnimator->gameObject()->SetActive(false);
  // The static flag carries the wish to open the window across a scene load. It is moved into this
  // object and cleared at once, so a later visit to the scene does not open the window again;
  // Update acts on the copy.
  gachaWindowOpenFlag = GachaWindowOpenFlag;
  GachaWindowOpenFlag = false;
  SetShown(dressUpButton, CageManager::DressUpScene);
  if (CageManager::DressUpScene) SetShown(cageSceneButton, false);
  else SetShown(cageSceneButton, TrainingLevelManager::ChangeLevelNum() >= DiamondShop::DressUpUnlockLevel.Get());
}

// Price rows have piece_id 0, with gacca_id 1 for the collection draw and 2 for the dress draw;
// weight holds the price. For example, gacca_id 2 with weight 5 and e_cat 21 makes the dress draw
// cost 5 diamonds, and its label reads "x5". If two rows name the same draw, the later one wins.
void GachaTest::UpdateGachaPrice() {
  for (const RouletteList& row : roulette_list) {
    if (row.piece_id != 0 || (row.gacca_id != 1 && row.gacca_id != 2)) continue;
    // Skipping the whole row keeps the earlier currency along with the earlier price, so the two
    // never come from different rows.
    if (row.weight < 0) {
      Debug::LogWarning("GachaTest: price row " + std::to_string(row.id) + " has a negative price; the price is kept");
      continue;
    }
    if (row.gacca_id == 1) {
      SetRoulettePrice(row.weight);
      SetCollectionPayItem(row.e_cat == 21);
    } else {
      SetDressRoulettePrice(row.weight);
      SetDressPayItem(row.e_cat == 21);
    }
  }
  if (collectionPriceLabel) collectionPriceLabel->SetText("x" + std::to_string(RoulettePrice()));
  if (dressPriceLabel) dressPriceLabel->SetText("x" + std::to_string(DressRoulettePrice()));
}

void GachaTest::OpenCollectionRouletteWindow() {
  // Both flags are cleared first, otherwise Update would open the window again on every frame.
  GachaWindowOpenFlag = false;
  gachaWindowOpenFlag = false;
  // Prices must be read from the table before the rows below are filled, because PriceRow gets
  // them from RoulettePrice and DressRoulettePrice.
  UpdateGachaPrice();
  SaveData* save = SaveData::instance.get();
  if (save != nullptr && Row(BuyDiamondButton::ItemType::CollectionGacha) != nullptr && collectionPayItemSprite) {
    FreeCollection = FreeCollectionReady(*save);
    // A free draw comes before a ticket, so no ticket is marked for use while the draw is free.
    // With two tickets, a timer at 0 gives a free draw and a timer at 50 a ticket draw; with no
    // tickets left, the price applies.
    TicketUseCollection = !FreeCollection && save->data.collectionGachaTicket > 0;
    PriceRow(BuyDiamondButton::ItemType::CollectionGacha,
             {collectionFreeSprite, collectionPriceLabel, collectionPayItemSprite, collectionTicketSprite,
              collectionDescriptionLabel},
             FreeCollection, TicketUseCollection, RoulettePrice(), CollectionPayItem());
  }
  if (save != nullptr && Row(BuyDiamondButton::ItemType::DressUpGacha) != nullptr && dressPayItemSprite) {
    // The dress draw has no countdown: it is free as long as gachaFree is 0.
    const bool free = save->data.gachaFree == 0;
    TicketUseDress = !free && save->data.dressGachaTicket > 0;
    PriceRow(BuyDiamondButton::ItemType::DressUpGacha,
             {dressFreeSprite, dressPriceLabel, dressPayItemSprite, dressTicketSprite, dressDescriptionLabel}, free,
             TicketUseDress, DressRoulettePrice(), DressPayItem());
  }
  if (gachaWindow) gachaWindow->Open();
}

bool GachaTest::AnimatorShown() const { return gachaAnimator && gachaAnimator->gameObject()->activeSelf(); }

void GachaTest::Update() {
  SaveData* save = SaveData::instance.get();
  if (save != nullptr && coinLabel) coinLabel->SetText(std::to_string(save->data.coinNum));
  UpdateCountdown();
  // Finishing hides the animator, so AnimatorShown turns false and this does not run again on the
  // next frame.
  if (AnimatorShown() && gachaAnimator->GetCurrentAnimatorStateInfo().normalizedTime >= 1) FinishGachaAnimation();
  UpdateDressPreview();
  if (gachaWindowOpenFlag) OpenCollectionRouletteWindow();
  if (save != nullptr) {
    if (collectionTicketLabel) collectionTicketLabel->SetText(std::to_string(save->data.collectionGachaTicket));
    if (dressTicketLabel) dressTicketLabel->SetText(std::to_string(save->data.dressGachaTicket));
  }
}

// Only reads the timer and never counts it down. The free mark and the countdown label exclude
// each other: above 0 the label shows, at 0 or below the mark does, and with a configured time of
// 0 both stay hidden.
void GachaTest::UpdateCountdown() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const float timer = save->data.collectionGachaTimer;
  const bool timed = DiamondShop::CollectionGachaTime.Get() > 0;
  SetShown(collectionFreeObject, timer <= 0 && timed);
  if (!collectionTimerLabel) return;
  SetShown(collectionTimerLabel.get(), timer > 0 && timed);
  collectionTimerLabel->SetText(CountdownText(timer));
  // If the countdown runs out while the window is open, the window is filled again so that it
  // offers the free draw. Once that call sets FreeCollection, this condition is false and the
  // refresh does not repeat.
  if (gachaWindow && gachaWindow->openFlag() && !FreeCollection && timer <= 0 && timed) OpenCollectionRouletteWindow();
}

void GachaTest::UpdateDressPreview() {
  const Category* group = DrawnGroup();
  if (group == nullptr || !hamsterAnimation || !hamsterAnimation->gameObject()->activeInHierarchy()) return;
  const auto k = static_cast<size_t>(pieceListNo);
  if (group->category[k] != shops::Category::DressUpGacha) return;
  // Only the drawn item is worn and the other slots are emptied: itemId 1 with itemNum 7 gives the
  // slots 0, 7 and 0.
  for (int32_t type = 0; type < 3; ++type)
    hamsterAnimation->ChangeDressItemNo(static_cast<DressUp::Type>(type),
                                        type == group->itemId[k] ? group->itemNum[k] : 0);
}

void GachaTest::TouchSkipObject() {
  if (!drawn_ || !AnimatorShown()) return;
  // A tap skips the rest of the animation only once it has played up to GachaNextTime; earlier
  // taps do nothing.
  if (gachaAnimator->GetCurrentAnimatorStateInfo().normalizedTime >= GachaNextTime) FinishGachaAnimation();
}

// Reached from Update, from a tap or by message. The test for a shown animator makes a second call
// for the same draw harmless.
void GachaTest::FinishGachaAnimation() {
  if (!AnimatorShown()) return;
  gachaAnimator->gameObject()->SetActive(false);
  const Category* group = DrawnGroup();
  const int32_t category = group != nullptr ? static_cast<int32_t>(group->category[static_cast<size_t>(pieceListNo)])
                                            : 0;
  // Without a drawn group the category is 0 and the window just reopens. Categories 31 to 69
  // reload the scene instead, and the static flag makes Start in the reloaded scene open the
  // window, since this object's own flag would be lost with it.
  if (category <= 30 || category >= 70) {
    OpenCollectionRouletteWindow();
  } else {
    SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
    GachaWindowOpenFlag = true;
  }
  if (itemSprite) itemSprite->SetAlpha(0);
  if (gachaId == GachaIDDressUp && cageManager) cageManager->SetDressFinger(2);
}

void GachaTest::TouchCage() { SceneManager2::Load("Cage"); }

void GachaTest::SetCloseFinishOpenDressUpWindow() {
  if (!gachaWindow) return;
  // Both messages are queued before Close is called. ClearCloseFinish comes last and empties the
  // list, so a later ordinary close does not open the dress-up window too.
  if (header) gachaWindow->closeFinishMethodList.emplace_back(header->gameObject(), "OpenDressUpWindow");
  gachaWindow->closeFinishMethodList.emplace_back(gameObject(), "ClearCloseFinish");
  gachaWindow->Close();
}

void GachaTest::ClearCloseFinish() {
  if (gachaWindow) gachaWindow->closeFinishMethodList.clear();
}

// Buttons and windows reach these methods by text, so renaming an entry breaks its senders, such
// as the "ClearCloseFinish" queued above. The table is built once and includes the base
// component's messages.
const engine::MessageTable& GachaTest::Messages() const {
  static const engine::MessageTable table(
      {
          {"OpenCollectionRouletteWindow", &GachaTest::OpenCollectionRouletteWindow},
          {"UpdateGachaPrice", &GachaTest::UpdateGachaPrice},
          {"CollectionGacha", &GachaTest::CollectionGacha},
          {"DressUpGacha", &GachaTest::DressUpGacha},
          {"TouchStart", &GachaTest::TouchStart},
          {"FinishGachaAnimation", &GachaTest::FinishGachaAnimation},
          {"TouchSkipObject", &GachaTest::TouchSkipObject},
          {"TouchCage", &GachaTest::TouchCage},
          {"SetCloseFinishOpenDressUpWindow", &GachaTest::SetCloseFinishOpenDressUpWindow},
          {"ClearCloseFinish", &GachaTest::ClearCloseFinish},
      },
      Component::Messages());
  return table;
}
