// Collection helpers and the deferred call record.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/CallMethod.h"
#include "toolkit/basic/Collection.h"
#include "toolkit/basic/CollectionsCustom.h"

namespace {

using Quill::CollectionsCustom;
using Quillmarsh::Basic::Collection;
using Quillmarsh::Basic::TextMap;

class Collections : public testsupport::EngineTest {};

// Lists the keys in the order the map is walked, so comparing the result with a list checks the
// order as well as the content.
std::vector<std::string> Keys(const TextMap& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST_F(Collections, PairListsKeepTheirOrderAndRefuseOddCountsAndBadKeys) {
  // The flat list is read as key, value, key, value. "b" is given before "a" so that a map sorting
  // its keys would fail the order check.
  auto map = Collection::CollectionToDictionary({"b", "2", "a", std::nullopt});
  ASSERT_TRUE(map);
  EXPECT_EQ(Keys(*map), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(Collection::IsNullOrEmpty(&*map, "a"));   // present key, missing value
  EXPECT_TRUE(Collection::IsNullOrEmpty(&*map, "zz"));  // missing key
  const auto emptyText = Collection::CollectionToDictionary({"k", ""});
  // An empty text is still a value; only an absent one counts as missing.
  EXPECT_FALSE(Collection::IsNullOrEmpty(&*emptyText, "k"));

  // An empty list gives no map and logs nothing, whereas the odd count below gives no map and logs
  // an error.
  EXPECT_FALSE(Collection::CollectionToDictionary({}));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(Collection::CollectionToDictionary({"a", "1", "b"}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Hash requires an even number of arguments!"), 1);

  std::string error;
  // A repeated key fails the whole call and is named in the error text; the later value does not
  // replace the earlier one.
  EXPECT_FALSE(Collection::CollectionToHashtable({"a", "1", "a", "2"}, &error));
  EXPECT_NE(error.find("\"a\" is given twice"), std::string::npos);
  // Values of any kind go in by their text forms; an absent one stays absent.
  const std::vector<toolkit::ObjectValue> objects{"count", 3, "ratio", 0.5f, "none", std::nullopt};
  const auto table = Collection::CollectionToHashtable(objects);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at("count"), "3");
  EXPECT_EQ(table->at("ratio"), "0.5");
  EXPECT_FALSE(table->at("none").has_value());
  // The absent item stands in third place, where a key is due. An absent value is accepted, as
  // "none" shows above, but an absent key is not.
  EXPECT_FALSE(Collection::CollectionToHashtable(std::vector<toolkit::ObjectValue>{"a", 1, std::nullopt, 2}, &error));

  // The reference form makes the map, adds after what is there, and refuses a key already in it.
  std::optional<TextMap> target;
  // The odd count is refused, yet the map has been made by then and stays behind empty.
  EXPECT_EQ(Collection::CollectionToDictionary(target, {"x"}), nullptr);
  ASSERT_TRUE(target);
  EXPECT_TRUE(target->empty());
  ASSERT_NE(Collection::CollectionToDictionary(target, {"x", "1", "y", "2"}), nullptr);
  // "z" comes before the clash on "x" and is still not in the map afterwards: a refused call adds
  // none of its pairs.
  EXPECT_EQ(Collection::CollectionToDictionary(target, {"z", "3", "x", "4"}, &error), nullptr);
  EXPECT_EQ(Keys(*target), (std::vector<std::string>{"x", "y"}));
}

TEST_F(Collections, EmptyMissingAndIndexTests) {
  const std::vector<int>* none = nullptr;
  const std::vector<const char*> list = {"a", nullptr};
  EXPECT_TRUE(Collection::IsNullOrEmpty(none));
  EXPECT_TRUE(Collection::IsNullOrEmpty(std::optional<std::vector<int>>{}));
  EXPECT_FALSE(Collection::IsNullOrEmpty(&list));
  // With an index the question is about one element: -1 lies outside the list and 1 holds a null,
  // and both count as empty, as does 2, past the end, in the sister call.
  EXPECT_TRUE(Collection::IsNullOrEmpty(&list, -1));
  EXPECT_FALSE(Collection::IsNullOrEmpty(&list, 0));
  EXPECT_TRUE(Collection::IsNullOrEmpty(&list, 1));
  EXPECT_TRUE(Collection::IsNullOrExist(&list, 2));

  std::optional<std::vector<const char*>> appended;
  // The target holds no list yet, so the call makes one, and it leaves the null out while copying.
  Collection::AddCollection(appended, std::vector<const char*>{"x", nullptr, "y"});
  EXPECT_EQ(appended, (std::vector<const char*>{"x", "y"}));

  std::vector<std::optional<std::string>> holes = {std::nullopt, "a", std::nullopt, "b"};
  // Removes in place and keeps the order of what is left.
  CollectionsCustom::RemoveAtNull(&holes);
  EXPECT_EQ(holes, (std::vector<std::optional<std::string>>{"a", "b"}));
}

// Takes the "Take" message by name and keeps each argument in order of arrival, so a test can see
// both who was reached and with what.
class Recorder : public engine::Component {
 public:
  const engine::MessageTable& Messages() const override {
    // Built on the first call and then shared by all Recorder objects, with the table of Component
    // passed in as its base.
    static const engine::MessageTable table({{"Take", &Recorder::Take}}, Component::Messages());
    return table;
  }
  void Take(std::string value) { got.push_back(value); }
  std::vector<std::string> got;
};
// Has no "Take" method, so sending to an object that carries one shows that such components are
// passed over without a log line.
class Bystander : public engine::Component {};

TEST_F(Collections, UpCastListGathersComponentsObjectByObject) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  Recorder* ra = a->AddComponent<Recorder>();
  Recorder* rb = b->AddComponent<Recorder>();
  const std::vector<engine::GameObject*> objects = {b, nullptr, a};
  // The result follows the order of the given objects and not the order they were made in: b comes
  // first, and the null between them is skipped.
  EXPECT_EQ(Quillmarsh::Basic::Cast::GetUpCastList<Recorder>(&objects), (std::vector<Recorder*>{rb, ra}));
  const std::vector<engine::GameObject*> bare = {engine::GameObject::Create("c")};
  // Objects without the component give no list at all, which is also the answer for an empty
  // input.
  EXPECT_FALSE(Quillmarsh::Basic::Cast::GetUpCastList<Recorder>(&bare));
  const std::vector<engine::GameObject*> empty;
  EXPECT_FALSE(Quillmarsh::Basic::Cast::GetUpCastList<Recorder>(&empty));
  EXPECT_TRUE(log.Contains("GameObjectが設定されていません。"));
}

TEST_F(Collections, CallMethodSendsToTheTargetsComponentsOnlyAndQuietly) {
  auto* target = engine::GameObject::Create("target");
  auto* child = engine::GameObject::Create("child", target);
  Recorder* onTarget = target->AddComponent<Recorder>();
  target->AddComponent<Bystander>();
  Recorder* onChild = child->AddComponent<Recorder>();

  Quill::CallMethod call(target, "Take");
  call.Call();
  call.Call(std::string("given"));
  Quill::CallMethod(target, "Take", "default").Call();
  Quill::CallMethod(target, "").Call();
  Quill::CallMethod(target, "NoSuchMethod").Call();
  // The three entries come from the three working calls: without an argument or a default the
  // method gets an empty text, an argument is passed on, and a default stands in when no argument
  // is given. The empty and the unknown method name add nothing.
  EXPECT_EQ(onTarget->got, (std::vector<std::string>{"", "given", "default"}));
  // The child has a matching method too, but sending stops at the target object itself.
  EXPECT_TRUE(onChild->got.empty());
  EXPECT_TRUE(log.lines().empty());

  engine::GameObject::Destroy(target);
  Step();
  call.Call();  // the target is gone: nothing happens
  // A record without a target or a method can be called as well; getting past this line is the
  // check.
  Quill::CallMethod().Call();
}

}  // namespace
