/*
 * Checks the preference stores that encipher their values, from the exact form of the cipher text
 * up to whole records. A typed write turns its value into text, enciphers it and puts it into
 * Prefs, and the tests then read it back, look at the raw entry, or reset Prefs so that the value
 * has to come from disk. The database key and the Security settings are shared by the whole
 * process, so the fixture resets them before and after each test. Records saved through Serialize
 * take another path and need a commit before they reach their file.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineTest.h"
#include "toolkit/basic/Security.h"
#include "toolkit/basic/data/FilePreferences.h"
#include "toolkit/basic/data/PlayerPrefs.h"
#include "toolkit/basic/data/Serialize.h"
#include "toolkit/basic/data/ZDatabase.h"
#include "toolkit/store/ZDatabase.h"

namespace storetest {
// A sample record with a text, a number and a list. Its comparison covers all the fields, so one
// check after loading proves the whole round trip.
struct Profile {
  std::string name;
  int32_t level = 0;
  std::vector<int32_t> stars;
  bool operator==(const Profile&) const = default;
};
HAMSTER_RECORD(Profile, name, level, stars)
}  // namespace storetest

namespace {

using engine::Prefs;
using Quillmarsh::Basic::Security;
using storetest::Profile;

class EncryptedStore : public testsupport::EngineTest {
 protected:
  // Reset here as well as in the destructor, so a test neither inherits a changed key or password
  // nor leaves one behind.
  EncryptedStore() {
    ZDatabase::ResetDatabaseKey();
    Security::ResetSettings();
  }
  ~EncryptedStore() override {
    ZDatabase::ResetDatabaseKey();
    Security::ResetSettings();
  }
  // Goes through instance(), so the store is made by the first call in a test and reused by the
  // later ones.
  ZDatabase& Store() { return *ZDatabase::instance(); }
};

// The stored form: AES-256-CBC over UTF-16LE, key = the key text's first 16 characters and IV its
// first 8, in UTF-16LE; Base64 out. Values stored by earlier installs read back only in this form.
TEST_F(EncryptedStore, TheCipherKeepsItsStoredForm) {
  const std::string keyText = "{ABCDEF01-2345-6789-ABCD-EF0123456789}";
  RijndaelCrypt crypt(keyText);
  ASSERT_TRUE(crypt.valid());
  // The 38 characters become 76 bytes, of which the key takes the first 32; the IV is the first
  // half of that key.
  const auto material = engine::text::Utf8::ToUtf16Le(keyText);
  const std::span<const uint8_t> key(material.data(), 32);
  // Worked out from the cipher primitives without RijndaelCrypt, so a change in how that class
  // picks its key, IV or text encoding shows up as a difference.
  const auto expected = engine::crypto::Aes256Cbc::Encrypt(key, key.first(16), engine::text::Utf8::ToUtf16Le("はむ42"));
  ASSERT_TRUE(expected);
  const auto cipher = crypt.EncryptToString("はむ42");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher.value, engine::crypto::Base64::Encode(expected.bytes));
  EXPECT_EQ(crypt.EncryptToString("はむ42").value, cipher.value);  // the same every time
  EXPECT_EQ(crypt.DecryptToString(cipher.value).value, "はむ42");
}

TEST_F(EncryptedStore, ShortPasswordsAndEmptyTextsAreRefusedWithTheirMessages) {
  // Fifteen characters, one short of the limit. The constructor does not throw: it marks the
  // object invalid and keeps the reason, and a later call to encipher fails with a message of its
  // own.
  RijndaelCrypt shortText("fifteen-chars!!");
  EXPECT_FALSE(shortText.valid());
  EXPECT_NE(shortText.error().find("Password must be at least 16 char long"), std::string::npos);
  EXPECT_EQ(shortText.EncryptToString("x").error, "Password is null or is less than 16 bytes");

  // A password given as bytes needs 32 of them, the size that 16 characters have in UTF-16.
  const std::vector<uint8_t> twenty(20, 7);
  RijndaelCrypt shortBytes{std::span<const uint8_t>(twenty)};
  EXPECT_FALSE(shortBytes.valid());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Password must be at least 32 byte in length"), 1);

  RijndaelCrypt crypt{std::string_view(ZDatabase::DBKeyStr)};
  EXPECT_NE(crypt.EncryptToString("").error.find("Plaintext is null"), std::string::npos);
  EXPECT_NE(crypt.DecryptToString("").error.find("Encrypted data is null"), std::string::npos);
  // Text that is not Base64 fails before there is anything to decipher.
  EXPECT_FALSE(crypt.DecryptToString("not base64!"));
}

TEST_F(EncryptedStore, EveryTypeRoundTripsInTheClearAndEnciphered) {
  ZDatabase& store = Store();
  EXPECT_TRUE(store.WriteEnc("n", 42));
  // Reads the raw preference to show that the number is stored under the plain key as the
  // enciphered text "42".
  EXPECT_EQ(store.crypt().DecryptToString(Prefs::GetString("n")).value, "42");
  EXPECT_EQ(store.ReadEncInt("n", 0).value, 42);
  EXPECT_TRUE(store.WriteEnc("f", 0.1f));
  // Compared exactly: the text form has to carry enough digits to give back the very same float.
  EXPECT_EQ(store.ReadEncFloat("f", 0).value, 0.1f);
  EXPECT_TRUE(store.WriteEnc("t", "ひまわり"));
  EXPECT_EQ(store.ReadEncString("t").value, "ひまわり");
  EXPECT_TRUE(store.WriteEnc("b", true));
  EXPECT_TRUE(store.ReadEncBool("b", false).value);
  EXPECT_TRUE(store.WriteEnc("v", engine::Vector3{1.5f, -2, 3}));
  EXPECT_EQ(store.ReadEncVector3("v").value.z, 3.0f);
  EXPECT_TRUE(store.WriteEnc("q", engine::Vector4{1, 2, 3, -0.25f}));
  // A vector is split into one preference per component, each enciphered by itself; the fourth is
  // found under "V4_" and the key.
  EXPECT_EQ(store.crypt().DecryptToString(Prefs::GetString("V4_q")).value, "-0.25");
  EXPECT_EQ(store.ReadEncVector4("q").value, (engine::Vector4{1, 2, 3, -0.25f}));
  const std::vector<uint8_t> bytes{0, 1, 2, 250};
  EXPECT_TRUE(store.WriteEnc("y", std::span<const uint8_t>(bytes)));
  EXPECT_EQ(store.ReadEncBytes("y").value, bytes);
  const auto guid = *engine::text::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_TRUE(store.WriteEnc("g", guid));
  EXPECT_EQ(store.ReadEncGuid("g").value, guid);

  // From here on the values are written in the clear, without the cipher. The keys differ from
  // those above so that neither half can read what the other one stored.
  store.Write("pn", 7);
  store.Write("pt", "text");
  store.Write("pv", engine::Vector2{4, 5});
  store.Write("pq", engine::Vector4{6, 7, 8, 9});
  store.Write("pg", guid);
  store.Write("py", std::span<const uint8_t>(bytes));
  EXPECT_EQ(store.ReadInt("pn", 0), 7);
  EXPECT_EQ(store.ReadString("pt"), "text");
  EXPECT_EQ(store.ReadVector2("pv").y, 5.0f);
  EXPECT_EQ(store.ReadVector4("pq"), (engine::Vector4{6, 7, 8, 9}));
  // The plain form uses the same key prefixes, but holds the component as a float and not as text.
  EXPECT_EQ(Prefs::GetFloat("V4_pq"), 9.0f);
  EXPECT_EQ(Prefs::GetString("pg"), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(store.ReadBytes("py").value, bytes);

  // What reached the disk.
  Prefs::Reset();
  EXPECT_EQ(store.ReadEncString("t").value, "ひまわり");
}

TEST_F(EncryptedStore, MissingKeysGiveTheirDefaultsAndBadValuesFailCleanly) {
  ZDatabase& store = Store();
  EXPECT_EQ(store.ReadString("none"), "");
  EXPECT_EQ(store.ReadInt("none", 9), 9);
  EXPECT_EQ(store.ReadEncInt("none", 9).value, 9);
  // Byte lists and guids have no default to pass in, so a missing key gives an empty optional.
  EXPECT_FALSE(store.ReadBytes("none").value.has_value());
  EXPECT_FALSE(store.ReadEncGuid("none").value.has_value());

  store.Write("v", engine::Vector3{1, 2, 3});
  // The other two components are still stored, x with the value 1, so reading 0 shows that an
  // incomplete vector is dropped as a whole.
  Prefs::DeleteKey("V2_v");
  EXPECT_EQ(store.ReadVector3("v").x, 0.0f);  // one missing component: the zero vector
  store.Write("q", engine::Vector4{1, 2, 3, 4});
  Prefs::DeleteKey("V4_q");
  EXPECT_EQ(store.ReadVector4("q"), engine::Vector4::zero());
  EXPECT_EQ(store.ReadTexture2D("none").value, nullptr);

  Prefs::SetInt("b", 2);
  // The default is true and the answer is still false: the default serves missing keys only, not
  // odd values.
  EXPECT_FALSE(store.ReadBool("b", true));  // only 1 is true

  EXPECT_FALSE(store.WriteEnc("e", ""));  // an empty text cannot be enciphered: nothing stored
  EXPECT_FALSE(Prefs::HasKey("e"));

  // This is well-formed Base64, so the failure comes from deciphering and not from decoding.
  Prefs::SetString("damaged", "AAAAAAAAAAAAAAAAAAAAAA==");
  EXPECT_FALSE(store.ReadEncString("damaged"));
  ASSERT_TRUE(store.WriteEnc("word", "abc"));
  EXPECT_FALSE(store.ReadEncInt("word", 0));  // deciphers, but is no number
}

TEST_F(EncryptedStore, AValueWrittenUnderAnotherKeyIsRejected) {
  ZDatabase& store = Store();
  ASSERT_TRUE(store.WriteEnc("secret", "the old key's value"));
  // One byte short of the 32 that are needed. The refused change leaves the old key in use, as the
  // read after it shows.
  const std::vector<uint8_t> shortKey(31, 1);
  EXPECT_EQ(store.ChangeDBKey(shortKey).error, "Database key must be at least 32 bytes");
  EXPECT_EQ(store.ReadEncString("secret").value, "the old key's value");

  const std::vector<uint8_t> newKey(32, 0x5a);
  // Changing the key does not encipher stored values again, so what was written before can no
  // longer be read.
  ASSERT_TRUE(store.ChangeDBKey(newKey));
  const auto read = store.ReadEncString("secret");
  // A wrong key fails the padding check, or (about once in 256 keys) gives other text.
  EXPECT_TRUE(!read || read.value != "the old key's value");

  // A store made with another configured key text cannot read it either.
  ASSERT_TRUE(ZDatabase::SetDatabaseKey("another key text of some length"));
  // A refused text does not replace the one set just before.
  EXPECT_FALSE(ZDatabase::SetDatabaseKey("too short"));
  // This store is made after the key text was set, while the existing one still has the bytes
  // given to ChangeDBKey, so their passwords differ.
  auto* other = engine::GameObject::Create("other")->AddComponent<ZDatabase>();
  EXPECT_NE(other->crypt().Password(), Store().crypt().Password());
}

TEST_F(EncryptedStore, TheStoreIsMadeOnFirstUseAndKeptForTheRun) {
  // Looked up before the first call to instance(), to show that nothing has made the store until
  // then.
  EXPECT_EQ(engine::GameObject::Find("Temp Instance of ZDatabase"), nullptr);
  ZDatabase* store = ZDatabase::instance();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->gameObject()->name(), "Temp Instance of ZDatabase");
  // A second call returns the same object and does not make another.
  EXPECT_EQ(ZDatabase::instance(), store);
  EXPECT_EQ(log.Count(engine::LogType::Log, "Awaking:"), 0);  // the store's own wake replaces the base's
}

TEST_F(EncryptedStore, StringEncryptionDerivesKeyAndIvFromOnePbkdf2Stream) {
  const auto stream = engine::crypto::Pbkdf2::HmacSha1(engine::crypto::AsBytes(Security::kDefaultPassword),
                                                       engine::crypto::AsBytes(Security::kDefaultSalt), 1000, 48);
  ASSERT_TRUE(stream);
  const std::span<const uint8_t> all(stream.bytes);
  // Of the 48 derived bytes, 0 to 31 are the key and 32 to 47 the IV. The text goes in with its
  // bytes as they are, unlike in the store's cipher, which turns it into UTF-16LE first.
  const auto expected = engine::crypto::Aes256Cbc::Encrypt(all.first(32), all.subspan(32, 16),
                                                           engine::crypto::AsBytes("ハムスター & cage"));
  EXPECT_EQ(Security::EncryptString("ハムスター & cage").value, engine::crypto::Base64::Encode(expected.bytes));
  EXPECT_EQ(Security::DecryptString(Security::EncryptString("ハムスター & cage").value).value, "ハムスター & cage");
  // Pins the length of the salt, because a salt of another length would give another key and IV
  // and make stored texts unreadable.
  EXPECT_EQ(std::string(Security::kDefaultSalt).size(), 29u);

  const auto other = Security::EncryptString("x", "another password");
  // A wrong password mostly fails the padding check but can by chance pass it, so the test accepts
  // either a failure or a different text.
  EXPECT_FALSE(Security::DecryptString(other.value) && Security::DecryptString(other.value).value == "x");
  EXPECT_FALSE(Security::DecryptString("%%%"));
}

TEST_F(EncryptedStore, SerializedRecordsReachTheFileOnlyAtCommit) {
  using Quillmarsh::Basic::Data::FilePreferences;
  using Quillmarsh::Basic::Data::Serialize;
  const Profile profile{"ぽてと", 12, {3, 2, 0}};
  // The record can be loaded right away, though so far it is held in memory only.
  ASSERT_TRUE(Serialize::Save("profile", &profile));
  // A null record is refused and logged, and nothing is saved for it.
  EXPECT_FALSE(Serialize::Save<Profile>("absent", nullptr));
  EXPECT_EQ(log.Count(engine::LogType::Log, "serializableObjectが設定されていません。"), 1);
  EXPECT_EQ(Serialize::Load<Profile>("profile").value, profile);

  FilePreferences::Reset();  // not committed: gone
  // A key that is not there loads as a Profile with its default values.
  EXPECT_EQ(Serialize::Load<Profile>("profile").value, Profile{});
  ASSERT_TRUE(Serialize::Save("profile", &profile));
  ASSERT_TRUE(Serialize::Commit());
  // Drops the copy in memory, so the next load can only be answered from the committed file.
  FilePreferences::Reset();
  EXPECT_EQ(Serialize::Load<Profile>("profile").value, profile);
  EXPECT_EQ(FilePreferences::GetString("profile").find("ぽてと"), std::string::npos);  // enciphered
}

TEST_F(EncryptedStore, JoinedListsKeepEmptyPiecesButNeverLeadWithASeparator) {
  using Quillmarsh::Basic::Data::PlayerPrefs;
  const std::vector<std::optional<std::string>> abc{"a", "b", "c"};
  EXPECT_EQ(PlayerPrefs::Save("k", ",", &abc), "a,b,c");
  // The separator is stored beside the list under its own key, because loading takes it from there
  // and is not given one.
  EXPECT_EQ(Prefs::GetString("Separator_k"), ",");
  EXPECT_EQ(PlayerPrefs::Load<std::string>("k", ""), (std::vector<std::string>{"a", "b", "c"}));

  const std::vector<std::optional<std::string>> emptyFirst{"", std::nullopt, "b"};
  // A separator is added only once the joined text has something in it. The empty and the absent
  // piece at the front therefore leave no trace, and loading this list would give one piece, not
  // three.
  EXPECT_EQ(PlayerPrefs::Save("k2", ",", &emptyFirst), "b");

  Prefs::SetString("k3", "a,,b");
  Prefs::SetString("Separator_k3", ",");
  EXPECT_EQ(PlayerPrefs::Load<std::string>("k3", ""), (std::vector<std::string>{"a", "", "b"}));
  // None of the three pieces is a number, so each one is replaced by the default and the list
  // keeps its length.
  EXPECT_EQ(PlayerPrefs::Load<int>("k3", 5), (std::vector<int>{5, 5, 5}));

  // No separator is stored for this key, so the comma is not treated as one and the text stays in
  // one piece.
  Prefs::SetString("k4", "whole,text");
  EXPECT_EQ(PlayerPrefs::Load<std::string>("k4", ""), (std::vector<std::string>{"whole,text"}));
  // Without a separator, a text that is no number gives no list at all, where the separated list
  // above was filled with defaults.
  EXPECT_FALSE(PlayerPrefs::Load<int>("k4", 0));
  EXPECT_FALSE(PlayerPrefs::Load<std::string>("missing", ""));
  // Without a key or without a list there is nothing to join, and the result is an empty text.
  EXPECT_EQ(PlayerPrefs::Save(std::nullopt, ",", &abc), "");
  EXPECT_EQ(PlayerPrefs::Save("k5", ",", nullptr), "");
}

TEST_F(EncryptedStore, TypedWrappersDispatchByTypeAndKeepRecordsAsJson) {
  using Wrapper = Quillmarsh::Basic::Data::ZDatabase;
  const int32_t number = 5;
  // Values are passed by pointer so that null can mean there is nothing to save; the null further
  // down stores no key.
  Wrapper::Save("i", &number);
  EXPECT_EQ(Wrapper::LoadInt("i", 0), 5);
  // Each save logs its key and its value in readable form.
  EXPECT_EQ(log.Count(engine::LogType::Log, "Key : i\nSave : 5"), 1);
  const Profile profile{"mame", 3, {1}};
  Wrapper::Save("p", &profile);
  EXPECT_EQ(Wrapper::Load<Profile>("p", Profile{}), profile);
  Wrapper::Save<int32_t>("none", nullptr);
  EXPECT_FALSE(Prefs::HasKey("none"));
  engine::Texture2D picture(3, 2, engine::TextureFormat::RGBA32, false, "icon");
  Wrapper::Save("tex", &picture);
  // The size is stored in two entries of its own beside the picture.
  EXPECT_EQ(Prefs::GetInt("T2DW_tex"), 3);
  EXPECT_EQ(Prefs::GetInt("T2DH_tex"), 2);
  // For a texture the log gives the name and the size in place of a value.
  EXPECT_EQ(log.Count(engine::LogType::Log, "Key : tex\nSave : icon (3 x 2)"), 1);
  const auto loaded = Wrapper::LoadKestruneTexture2D("tex").value;
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 3);
  // Encoding both pictures and comparing the bytes checks the pixels without walking through them.
  EXPECT_EQ(loaded->EncodeToPNG(), picture.EncodeToPNG());
  const engine::Vector4 corner{0, 1, 2, 3};
  Wrapper::Save("corner", &corner);
  EXPECT_EQ(Wrapper::LoadVector4("corner"), corner);
  // "level" holds a text where a number is needed. The load does not keep the fields it could
  // read: it gives back the caller's whole default and logs the failure once.
  Prefs::SetString("broken", "{\"level\": \"x\"}");
  EXPECT_EQ(Wrapper::Load<Profile>("broken", Profile{"default", 0, {}}).name, "default");
  EXPECT_EQ(log.Count(engine::LogType::Log, "読み込みに失敗しました。"), 1);
}

}  // namespace
