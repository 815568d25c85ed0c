/*
 * Runs one shop row from its catalogue entry and three flags: owned, in use and locked. Init sets
 * the icon, amount and object name, which depend on the entry alone, while Update repaints texts,
 * colours and buttons from the flags. Because Update leaves the icon alone, Init has to run again
 * after itemType or category changes. Click saves the new use state, changes the cage and then has
 * the shop window rebuild its list; the flags themselves are only read here. The entry's addNum
 * serves as amount, grade, hamster number or saved item id, depending on the category.
 */
#include "shops/ShopItem.h"

#include <string>

#include "cage/CageManager.h"
#include "cage/DecorationManager.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shops/ShopWindow.h"

namespace {

using Category = shops::Category;
using Localize = LocalizationCustom::LocalizeType;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kShopItemGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kBrown{0.78f, 0.4f, 0.25f, 1};
constexpr engine::Color kGreen{0.26f, 0.75f, 0.22f, 1};
constexpr engine::Color kOrange{1, 0.37f, 0.1f, 1};

std::string Button(const char* key) { return LocalizationCustom::Get(key, Localize::Button); }
std::string Normal(const char* key) { return LocalizationCustom::Get(key, Localize::Normal); }

}  // namespace

ShopItem::ShopItem() = default;
ShopItem::ShopItem(const ShopItem&) = default;
ShopItem::~ShopItem() = default;

// Looked up afresh on each call, so it follows itemType; callers check for null before using the
// entry.
const BuyDiamondButton::Item* ShopItem::Row() const { return BuyDiamondButton::Row(itemType); }

bool ShopItem::NotRemoveItem() const {
  return category == Category::Ground || category == Category::Food || category == Category::BackGround ||
         category == Category::Fence;
}

void ShopItem::Start() { Init(); }

void ShopItem::Init() {
  BuyDiamondButton* button = buyDiamondButton.get();
  const BuyDiamondButton::Item* row = Row();
  if (button == nullptr || row == nullptr) return;
  button->itemType = itemType;
  if (ui::Label* label = addNumLabel.get()) label->SetText("x" + std::to_string(row->addNum));
  if (ui::Sprite* icon = itemSprite.get()) {
    BuyDiamondButton::SetAtlas(*row, *icon);
    // The icon's own size is taken once, before the first resize. Without the zero check, a second
    // Init on a row that had shown a hamster would record catIconSize, 80 by 80, as the default.
    if (defaultSize.x == 0 && defaultSize.y == 0) {
      defaultSize = {static_cast<float>(icon->width()), static_cast<float>(icon->height())};
    }
    if (category == Category::Cat) {
      icon->SetDimensions(catIconSize, catIconSize);
      // For hamsters addNum picks the picture: 3 gives "hamster_3_1".
      icon->SetSpriteName("hamster_" + std::to_string(row->addNum) + "_1");
    } else {
      icon->SetDimensions(static_cast<int>(defaultSize.x), static_cast<int>(defaultSize.y));
      icon->SetSpriteName(row->itemSpriteName);
    }
  }
  gameObject()->SetName(row->itemSpriteName);
}

void ShopItem::Update() {
  const BuyDiamondButton::Item* row = Row();
  if (!buyDiamondButton || row == nullptr) return;
  const bool cat = category == Category::Cat;
  if (ui::Label* label = descriptionLabel.get()) label->SetText(BuyDiamondButton::GetDescriptionText(itemType));
  if (ui::Label* label = useLabel.get()) {
    label->gameObject()->SetActive(!cat && useFlag);
    if (haveFlag && useFlag) label->SetText(Button("377"));
  }
  UpdateGradeLabel(*row);
  if (ui::Label* label = priceLabel.get()) {
    label->SetText(BuyDiamondButton::GetPriceButtonText(itemType, row->currency));
  }
  if (lockSprite) lockSprite->SetActive(lockFlag);
  if (ui::Sprite* icon = itemSprite.get()) icon->SetColor(lockFlag ? kShopItemGrey : kWhite);
  // The buy button needs haveFlag off and the use button needs it on, so the two are not shown
  // together.
  buyDiamondButton->gameObject()->SetActive(!lockFlag && !haveFlag);
  UpdateUseButton();
}

void ShopItem::UpdateGradeLabel(const BuyDiamondButton::Item& row) {
  ui::Label* label = gradeLabel.get();
  if (label == nullptr) return;
  // Grades belong to furniture and hamsters; a puzzle item's row has none.
  const bool furniture = category > Category::Cat && category < Category::FurnitureMax;
  label->gameObject()->SetActive(furniture || category == Category::Cat);
  if (furniture) {
    if (lockFlag) {
      // A locked piece shows the grade below its own: with addNum 4 the number between the two
      // texts is 3.
      label->SetText(Button("381") + std::to_string(row.addNum - 1) + Button("382"));
      label->SetColor(kRed);
    } else {
      label->SetText(Button("380") + std::to_string(row.addNum));
      label->SetColor(kWhite);
    }
    return;
  }
  if (category != Category::Cat) return;
  if (!lockFlag) {
    label->SetText("");
    // An unlockLevel above 0 wins; the training level is shown only when the entry has no such
    // level.
    label->SetColor(kWhite);
  } else if (row.unlockLevel > 0) {
    label->SetText(Normal("378") + std::to_string(row.unlockLevel));
    label->SetColor(kRed);
  } else if (row.unlockTrainingLevel > 0) {
    label->SetText(Normal("379") + std::to_string(row.unlockTrainingLevel));
    label->SetColor(kRed);
  }
}

void ShopItem::UpdateUseButton() {
  if (!useButton) return;
  useButton->SetActive(haveFlag);
  ui::Label* label = useButtonLabel.get();
  if (label == nullptr) return;
  ui::Sprite* sprite = useButtonSprite.get();
  // The label was checked above, but the button's sprite is optional, so only the text changes
  // when it is not set.
  const auto paint = [&](const char* key, const engine::Color& spriteColor, const engine::Color& labelColor) {
    label->SetText(Button(key));
    label->SetColor(labelColor);
    if (sprite != nullptr) sprite->SetColor(spriteColor);
  };
  if (category == Category::Cat) {
    paint("383", kBrown, kShopItemGrey);
  } else if (useFlag) {
    // The brown button with grey text marks a tap that Click ignores: a hamster, or a piece in use
    // that can only be replaced. Change both places together.
    if (NotRemoveItem()) {
      paint("384", kBrown, kShopItemGrey);
    } else {
      paint("384", kGreen, kWhite);
    }
  } else {
    paint("385", kOrange, kWhite);
  }
}

void ShopItem::Click() {
  // Places an owned piece or takes it out, writing the save first because the cage step below
  // reads the changed row back.
  if (lockFlag || !haveFlag || category == Category::Cat || (useFlag && NotRemoveItem())) return;
  const BuyDiamondButton::Item* row = Row();
  SaveData* save = SaveData::instance.get();
  if (row == nullptr || save == nullptr) return;
  const int32_t kind = row->addNum;
  // Item rows in the save number these categories 40 lower than the shop does: Bed, 42 here, is
  // stored under 2.
  const int32_t c = static_cast<int32_t>(category) - 40;
  const bool takeOut = useFlag;
  if (takeOut) {
    // In the saved use flag 0 means in use and -1 means put away, so 0 must not be read as "off".
    save->UpdateItemUseFlag(c, kind, 0, -1);
  } else {
    // Outside decorations only one piece per category is in use, so those in use are put away
    // first. Doing this after the new piece is marked would put that one away too. Decorations
    // skip it, as several can stand in the cage at once.
    if (category != Category::Decoration) {
      if (ORMAccess* access = save->SaveDatabase()) {
        for (const Tbl_User_Item& item : access->GetDataItemList(c)) {
          if (item.use_flag == 0) save->UpdateItemUseFlag(c, item.item_id, item.state03, -1);
        }
      }
    }
    save->UpdateItemUseFlag(c, kind, 0, 0);
  }
  if (CageManager* cage = cageManager.get()) {
    const int32_t shown = takeOut ? -1 : kind;
    if (category == Category::Decoration && cage->decorationManager) {
      auto& pieces = cage->decorationManager->decorationList;
      // Decoration numbers start at 1 and the list at 0, so kind 3 is pieces[2]; a kind outside
      // the list leaves the pieces untouched.
      if (kind >= 1 && kind <= static_cast<int32_t>(pieces.size())) {
        if (FurnitureManager* piece = pieces[static_cast<size_t>(kind - 1)].get()) {
          ORMAccess* access = save->SaveDatabase();
          // Read back after the flag was saved, so the piece holds the current row; taking it out,
          // or having no database, leaves it without one.
          piece->useItem =
              access != nullptr && shown != -1
                  ? access->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Decoration), shown, 0)
                  : std::nullopt;
          piece->UpdatePositionFromDatabase();
        }
      }
    }
    // shown is -1 for a piece taken out, so kind is passed as well to tell which piece it was.
    cage->ChangeFurnitureSprite(static_cast<int32_t>(category), shown, kind);
  }
  // Comes last so that the list is rebuilt from the finished save and cage; Click itself leaves
  // useFlag as it was.
  if (ShopWindow* shop = shopWindow.get()) shop->CreateShopitemList();
}

const engine::MessageTable& ShopItem::Messages() const {
  // Built once, on the first call, and shared by all rows; it also takes in the base component's
  // messages, so those names keep working.
  static const engine::MessageTable table({{"Click", &ShopItem::Click}, {"Init", &ShopItem::Init}},
                                          Component::Messages());
  return table;
}
