#include "shell/LocalizationCustom.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "shell/LocalizationCsv.h"
#include "shell/LocalizeEnum.h"
#include "tests/support/EngineTest.h"
#include "ui/Root.h"
#include "ui/events/UICamera.h"

namespace {

using Type = LocalizationCustom::LocalizeType;
using engine::LogType;

class LocalizationCustomTest : public testsupport::EngineTest {
 protected:
  // The table asset comes from these bytes instead of the shipped file.
  void UseTable(std::string bytes) {
    LocalizationCustom::loadFunction =
        [bytes = std::move(bytes)](const std::string& name) -> std::optional<std::string> {
      if (name != "Localization") return std::nullopt;
      return bytes;
    };
  }
};

// Counts the "OnLocalize" messages it hears.
class LocalizeListener : public engine::Component {
 public:
  int heard = 0;
  void OnLocalize() { ++heard; }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"OnLocalize", &LocalizeListener::OnLocalize}});
    return table;
  }
};

TEST_F(LocalizationCustomTest, EachSlotReadsItsOwnColumnAndAnUnknownLanguageFallsBackToTheFirst) {
  UseTable("KEY,Japanese,English\n39,A,B\n");
  LocalizationCustom::SetLanguage("English", Type::Normal);
  LocalizationCustom::SetLanguage("Japanese", Type::Button);
  EXPECT_EQ(LocalizationCustom::Get("39", Type::Normal), "B");
  EXPECT_EQ(LocalizationCustom::Get("39", Type::Button), "A");
  EXPECT_EQ(engine::Prefs::GetString("Language0"), "English");
  // The first load gave the button slot the header's first language, so choosing it again stored
  // nothing.
  EXPECT_FALSE(engine::Prefs::HasKey("Language1"));

  // A language that is no column: the first column, the slot renamed, one warning; the table stays.
  LocalizationCustom::SetLanguage("Chinese", Type::Normal);
  EXPECT_EQ(LocalizationCustom::Get("39", Type::Normal), "A");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "Japanese");
  EXPECT_EQ(log.Count(LogType::Warning, "Language not found: Chinese"), 1);
  EXPECT_TRUE(LocalizationCustom::Japanese(Type::Normal));
}

TEST_F(LocalizationCustomTest, RowsFollowTheFormatRules) {
  UseTable(
      "KEY,Japanese,English\n"
      "40,T\n"          // no English text
      "41,a,b,extra\n"  // cells beyond the languages are ignored
      "42,old,old\n"
      "42,new,neu\n"  // the later row wins
      ",x,y\n"        // no key: skipped
      "43\n"          // one cell: skipped
      "44,\"x, \"\"y\"\"\",z\n");
  LocalizationCustom::SetLanguage("English", Type::Normal);
  EXPECT_EQ(LocalizationCustom::Get("40", Type::Normal), "");
  EXPECT_EQ(LocalizationCustom::Get("41", Type::Normal), "b");
  EXPECT_EQ(LocalizationCustom::Get("42", Type::Normal), "neu");
  EXPECT_EQ(log.Count(LogType::Warning, "Localization key '42' is already present"), 1);
  EXPECT_EQ(LocalizationCustom::Get("43", Type::Normal), "43");
  EXPECT_EQ(LocalizationCustom::dictionary().count(""), 0u);
  EXPECT_EQ(log.Count(LogType::Warning, "Unable to add '' to the Localization dictionary.\nThe row has no key."), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "Unable to add '43' to the Localization dictionary.\nThe row has no text."), 1);
  EXPECT_EQ(LocalizationCustom::Get("44", Type::Button), "x, \"y\"");
  EXPECT_EQ(LocalizationCustom::Get("no such key", Type::Normal), "no such key");
  EXPECT_EQ(LocalizationCustom::knownLanguages(), (std::vector<std::string>{"Japanese", "English"}));
}

TEST_F(LocalizationCustomTest, FirstLoadFillsBothSlotsFromTheStoredChoiceOrTheFirstLanguage) {
  UseTable("KEY,Japanese,English,Chinese\n1,J,E,C\n");
  engine::Prefs::SetString("Language1", "Chinese");
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Normal), "J");
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Button), "C");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "Japanese");
}

TEST_F(LocalizationCustomTest, TouchInputPrefersTheMobileRow) {
  UseTable("KEY,English\n41,Click here\n41 Mobile,Tap here\n");
  ui::UICamera::currentScheme = ui::ControlScheme::Touch;
  EXPECT_EQ(LocalizationCustom::Get("41", Type::Normal), "Tap here");
  ui::UICamera::currentScheme = ui::ControlScheme::Mouse;
  EXPECT_EQ(LocalizationCustom::Get("41", Type::Normal), "Click here");
  EXPECT_TRUE(LocalizationCustom::Exists("41", Type::Normal));
  EXPECT_FALSE(LocalizationCustom::Exists("42", Type::Normal));
}

// Labels refreshed every frame read the table through a view: the same text as Get, and a key no
// table holds stays readable after the temporary it came from is gone.
TEST_F(LocalizationCustomTest, ViewsReadLikeGetAndOutliveATemporaryMissingKey) {
  UseTable("KEY,English\n41,Click here\n41 Mobile,Tap here\n");
  ui::UICamera::currentScheme = ui::ControlScheme::Touch;
  EXPECT_EQ(LocalizationCustom::GetView("41", Type::Normal), "Tap here");
  ui::UICamera::currentScheme = ui::ControlScheme::Mouse;
  EXPECT_EQ(LocalizationCustom::GetView("41", Type::Normal), LocalizationCustom::Get("41", Type::Normal));
  const std::string_view missing = LocalizationCustom::GetView(std::string("a key that no table holds"), Type::Normal);
  EXPECT_EQ(missing, "a key that no table holds");
}

TEST_F(LocalizationCustomTest, MissingOrHeaderlessTableGivesNoTextAndLogsOnce) {
  // No asset registered and no file of that name: the shipped data folder is replaced.
  engine::Application::SetDataPath(appDir.path().string());
  EXPECT_EQ(LocalizationCustom::Get("39", Type::Normal), "");
  EXPECT_EQ(log.Count(LogType::Error, "No localization data present"), 1);
  EXPECT_FALSE(LocalizationCustom::Japanese(Type::Normal));
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "English");

  EXPECT_FALSE(LocalizationCustom::LoadCSV("KEY\n1,a\n", false));
  EXPECT_FALSE(LocalizationCustom::LoadCSV("", false));
}

TEST_F(LocalizationCustomTest, SelectingALanguageTellsEveryUiObjectAndTheCallback) {
  UseTable("KEY,Japanese,English\n1,J,E\n");
  auto* root = engine::GameObject::Create("UI Root");
  root->AddComponent<ui::Root>();
  auto* elsewhere = engine::GameObject::Create("Not UI")->AddComponent<LocalizeListener>();
  auto* near = root->AddComponent<LocalizeListener>();
  auto* deep =
      engine::GameObject::Create("label", engine::GameObject::Create("panel", root))->AddComponent<LocalizeListener>();
  int callbacks = 0;
  LocalizationCustom::onLocalize = [&] { ++callbacks; };

  EXPECT_TRUE(LocalizationCustom::LoadAndSelect("English", Type::Normal));
  EXPECT_EQ(near->heard, 1);
  EXPECT_EQ(deep->heard, 1);
  EXPECT_EQ(elsewhere->heard, 0);  // only the UI roots and what is below them hear it
  EXPECT_EQ(callbacks, 2);         // once after the load, once for the selection

  EXPECT_FALSE(LocalizationCustom::SelectLanguage("Klingon", Type::Normal));
  EXPECT_EQ(near->heard, 1);
  LocalizationCustom::SetLanguage("English", Type::Normal);  // unchanged: nothing happens
  EXPECT_EQ(near->heard, 1);
}

TEST_F(LocalizationCustomTest, FormatFillsNumberedPlaceholders) {
  UseTable("KEY,English\n5,{0} hearts in {1} min\n");
  EXPECT_EQ(LocalizationCustom::Format("5", Type::Normal, 3, 12.5f), "3 hearts in 12.5 min");
}

TEST_F(LocalizationCustomTest, OverridesOneLanguageTablesAndShortStoredRows) {
  UseTable("KEY,Japanese,English\n1,J,E\n");
  LocalizationCustom::SetLanguage("English", Type::Normal);
  LocalizationCustom::ReplaceKey("1", "override");
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Normal), "override");
  LocalizationCustom::ReplaceKey("1", "");
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Normal), "E");

  // A stored row shorter than the slot's column gives its first text.
  LocalizationCustom::SetDictionary({{"1", {"only"}}});
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Normal), "only");

  // A one-language table read from key = value lines.
  LocalizationCustom::Set("Pirate", std::string_view("hello = Ahoy\n bye=Farewell  \nnot a pair\n"), Type::Normal);
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "Pirate");
  EXPECT_EQ(LocalizationCustom::Get("hello", Type::Normal), "Ahoy");
  EXPECT_EQ(LocalizationCustom::Get("bye", Type::Normal), "Farewell");
  EXPECT_TRUE(LocalizationCustom::Exists("hello", Type::Normal));
}

TEST_F(LocalizationCustomTest, MergingAddsLanguagesAndFillsTheirColumns) {
  UseTable("KEY,Japanese,English\n1,J1,E1\n2,J2,E2\n");
  LocalizationCustom::SetLanguage("English", Type::Normal);
  ASSERT_TRUE(LocalizationCustom::LoadCSV("KEY,Chinese,English\n1,C1,E1b\n3,C3,E3\n", true));
  LocalizationCustom::SetLanguage("Chinese", Type::Button);
  EXPECT_EQ(LocalizationCustom::knownLanguages(), (std::vector<std::string>{"Japanese", "English", "Chinese"}));
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Button), "C1");
  EXPECT_EQ(LocalizationCustom::Get("1", Type::Normal), "E1b");
  EXPECT_EQ(LocalizationCustom::Get("2", Type::Button), "J2");  // the new column copies the first text
  EXPECT_EQ(LocalizationCustom::Get("3", Type::Normal), "E3");
  EXPECT_EQ(log.Count(LogType::Warning, "already present"), 0);
}

// The shipped table: every record has a key and exactly one text per language, and every key
// has a text in all four languages.
TEST_F(LocalizationCustomTest, ShippedTableParsesWholeInAllFourLanguages) {
  auto asset = engine::Assets::LoadText("Localization");
  ASSERT_TRUE(asset);
  LocalizationCsv reader(asset->bytes());
  auto header = reader.ReadRecord();
  ASSERT_TRUE(header);
  EXPECT_EQ(*header, (std::vector<std::string>{"KEY", "Japanese", "English", "Chinese", "Taiwan"}));
  std::vector<std::string> keys;
  std::vector<std::vector<std::string>> rows;
  while (auto cells = reader.ReadRecord()) {
    ASSERT_EQ(cells->size(), 5u) << "record " << (cells->empty() ? "" : cells->front());
    keys.push_back(cells->front());
    rows.push_back(*cells);
  }
  // Every physical line after the header is one record.
  size_t lines = 0;
  for (char c : asset->bytes()) lines += c == '\n' ? 1 : 0;
  if (!asset->bytes().empty() && asset->bytes().back() != '\n') ++lines;
  EXPECT_EQ(keys.size(), lines - 1);

  // Each key reads its own row's text (a missing one would read as the key itself).
  for (std::size_t column = 1; column < header->size(); ++column) {
    const std::string& language = (*header)[column];
    LocalizationCustom::SetLanguage(language, Type::Normal);
    for (const auto& row : rows) {
      const std::string text = LocalizationCustom::Get(row[0], Type::Normal);
      EXPECT_FALSE(text.empty()) << row[0] << " in " << language;
      EXPECT_EQ(text, row[column]) << row[0] << " in " << language;
    }
  }
  EXPECT_EQ(LocalizationCustom::dictionary().size(), keys.size());
  EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// The key catalogue: every key it names has its own row in the shipped table, with a text in each of
// the four languages (a key without a row would read as the key itself).
TEST_F(LocalizationCustomTest, EveryCatalogueKeyHasItsTextInTheFourLanguages) {
  struct Family {
    const char* prefix;
    int first, last;
  };
  const Family families[] = {{"", 1, 147},    {"", 237, 360},        {"", 362, 386},   {"", 395, 539},
                             {"", 595, 727},  {"Sprite", 1, 74},     {"Bed", 1, 22},   {"Bowl", 1, 7},
                             {"Pool", 1, 7},  {"Ground", 1, 12},     {"Food", 1, 7},   {"BackGround", 1, 8},
                             {"Fence", 1, 8}, {"Decoration", 1, 32}, {"Wheel", 1, 21}, {"Hurdle", 1, 5},
                             {"Toy", 1, 5},   {"Slide", 1, 5},       {"Swing", 1, 5},  {"Hamster", 1, 55}};
  std::vector<std::string> keys = {LocalizeEnum::Japanese, LocalizeEnum::English, LocalizeEnum::Chinese,
                                   LocalizeEnum::Taiwan};
  for (const Family& family : families) {
    for (int n = family.first; n <= family.last; ++n) keys.push_back(family.prefix + std::to_string(n));
  }
  ASSERT_EQ(keys.size(), 851u);

  // The constants at the ends of the families name exactly these keys.
  const std::vector<std::string_view> ends = {
      LocalizeEnum::Id1,    LocalizeEnum::Id147,      LocalizeEnum::Id237,      LocalizeEnum::Id360,
      LocalizeEnum::Id362,  LocalizeEnum::Id386,      LocalizeEnum::Id395,      LocalizeEnum::Id539,
      LocalizeEnum::Id595,  LocalizeEnum::Id727,      LocalizeEnum::Sprite1,    LocalizeEnum::Sprite74,
      LocalizeEnum::Swing5, LocalizeEnum::IdHamster1, LocalizeEnum::IdHamster55};
  EXPECT_EQ(ends, (std::vector<std::string_view>{"1", "147", "237", "360", "362", "386", "395", "539", "595", "727",
                                                 "Sprite1", "Sprite74", "Swing5", "Hamster1", "Hamster55"}));

  for (const char* language : {"Japanese", "English", "Chinese", "Taiwan"}) {
    LocalizationCustom::SetLanguage(language, Type::Normal);
    for (const std::string& key : keys) {
      EXPECT_TRUE(LocalizationCustom::dictionary().count(key)) << key << " has no row";
      EXPECT_FALSE(LocalizationCustom::Get(key, Type::Normal).empty()) << key << " in " << language;
    }
  }
  LocalizationCustom::SetLanguage("English", Type::Normal);
  EXPECT_EQ(LocalizationCustom::Get(LocalizeEnum::Id3, Type::Normal), "OK");
  EXPECT_EQ(LocalizationCustom::Get(LocalizeEnum::Sprite74, Type::Normal), "logo_74_en");
  EXPECT_EQ(log.Count(LogType::Warning), 0);
}

}  // namespace
