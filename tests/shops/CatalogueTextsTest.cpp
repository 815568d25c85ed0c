// The item names of the catalogue: the furniture and hamster keys its rows name (and the key
// catalogue's constants for them), read from the shipped text table in each of the four languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LocalizationCustom.h"
#include "shell/LocalizeEnum.h"
#include "shops/BuyDiamondButton.h"
#include "tests/support/EngineTest.h"

namespace {

using Type = LocalizationCustom::LocalizeType;

class CatalogueItemNames : public testsupport::EngineTest {};

TEST_F(CatalogueItemNames, EveryFurnitureAndHamsterKeyHasItsTextInTheFourLanguages) {
  std::vector<BuyDiamondButton::Item> rows = BuyDiamondButton::BuildCatalogue();
  rows.pop_back();  // the placeholder no shop offers
  std::vector<std::string> keys = {LocalizeEnum::Bed1, LocalizeEnum::Bed22, LocalizeEnum::Swing5,
                                   LocalizeEnum::IdHamster1, LocalizeEnum::IdHamster55};
  for (const auto& row : rows) {
    for (const std::string* key : {&row.title, &row.text}) {
      if (!key->empty() && key->find_first_not_of("0123456789") != std::string::npos) keys.push_back(*key);
    }
  }
  EXPECT_GT(keys.size(), 150u);
  for (const char* language : {"Japanese", "English", "Chinese", "Taiwan"}) {
    LocalizationCustom::SetLanguage(language, Type::Normal);
    for (const std::string& key : keys) {
      const std::string text = LocalizationCustom::Get(key, Type::Normal);
      EXPECT_FALSE(text.empty()) << key << " in " << language;
      EXPECT_NE(text, key) << key << " in " << language;
    }
  }
  LocalizationCustom::SetLanguage("English", Type::Normal);
  EXPECT_EQ(LocalizationCustom::Get(LocalizeEnum::Bed3, Type::Normal), "Log cabin");
  EXPECT_EQ(LocalizationCustom::Get(LocalizeEnum::IdHamster1, Type::Normal), "Djungarian");
}

}  // namespace
