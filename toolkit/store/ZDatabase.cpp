/*
 * Maps typed values onto the engine's stored settings, in the clear or through the store's cipher.
 * Clear writes set one or more settings and then save once. Enciphered values are first turned
 * into text; single values go through WriteEncText and ReadEncText, and vectors encipher each
 * component under its own key. Reads keep a missing key, which gives a default or an empty result,
 * apart from a value that cannot be decoded, which gives a failure. The configured key text is
 * shared by the whole process, but a store takes it up only in Awake.
 */
#include "toolkit/store/ZDatabase.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/crypto/Base64.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Utf8.h"

namespace {

using engine::Prefs;
using engine::text::InvariantNumber;

// Built from DBKeyStr on first use, and returned by reference so that the setter and the reset
// change the same string that DatabaseKey() shows.
std::string& ConfiguredKey() {
  static std::string key = ZDatabase::DBKeyStr;
  return key;
}

// The position in this table is the axis number: x, y, z, w. Changing the order or the texts would
// make vectors already stored read back wrongly or as missing.
const char* const kVectorPrefixes[] = {ZDatabase::PrefixV1, ZDatabase::PrefixV2, ZDatabase::PrefixV3,
                                       ZDatabase::PrefixV4};

// Index 1 with the field "pos" gives "V2_pos". The index must be 0 to 3, the bounds of the table.
std::string ComponentKey(int index, const std::string& fieldName) { return kVectorPrefixes[index] + fieldName; }

// These overloads give the templates below indexed access to named members. The last axis answers
// for every index beyond the others, so a count larger than the vector's size would silently
// repeat it rather than fail.
float& Axis(engine::Vector2& v, int index) { return index == 0 ? v.x : v.y; }
float Axis(const engine::Vector2& v, int index) { return index == 0 ? v.x : v.y; }
float& Axis(engine::Vector3& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }
float Axis(const engine::Vector3& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }
float& Axis(engine::Vector4& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : index == 2 ? v.z : v.w; }
float Axis(const engine::Vector4& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : index == 2 ? v.z : v.w; }

// Sets the components without saving; the caller saves once after the last one, so a 4-vector
// costs one save and not four.
template <class V>
void WriteComponents(const std::string& fieldName, const V& value, int count) {
  for (int i = 0; i < count; ++i) Prefs::SetFloat(ComponentKey(i, fieldName), Axis(value, i));
}

// The zero vector when any one component key is missing.
template <class V>
V ReadComponents(const std::string& fieldName, int count) {
  V v;
  for (int i = 0; i < count; ++i) {
    // Components already read are dropped too. A field stored only as a 2-vector has no "V3_" key,
    // so reading it as a 3-vector gives zero and not (x, y, 0).
    if (!Prefs::HasKey(ComponentKey(i, fieldName))) return {};
    Axis(v, i) = Prefs::GetFloat(ComponentKey(i, fieldName));
  }
  return v;
}

void Saved() { Prefs::Save(); }

}  // namespace

const std::string& ZDatabase::DatabaseKey() { return ConfiguredKey(); }

// Uses the same limit and the same counting as RijndaelCrypt's text constructor, so a key accepted
// here always yields a valid cipher. A store that is already awake keeps its present cipher.
bool ZDatabase::SetDatabaseKey(std::string key) {
  if (engine::text::Utf8::Utf16Length(key) < 16) return false;
  ConfiguredKey() = std::move(key);
  return true;
}

void ZDatabase::ResetDatabaseKey() { ConfiguredKey() = DBKeyStr; }

// Replaces the cipher that the member initialiser made from DBKeyStr with one from the configured
// key, so SetDatabaseKey must run before the store wakes. The base Awake is not called, so waking
// neither registers the store nor writes the "Awaking: " line.
void ZDatabase::Awake() { crypt_ = RijndaelCrypt(std::string_view(DatabaseKey())); }

// The root is marked, not just this object, so that the hierarchy holding the store outlives a
// scene change.
void ZDatabase::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()->root()); }

// The length is tested before crypt_ is replaced, so a short key leaves the working cipher in
// place. The change lives in this object only: DatabaseKey() stays as it was, nothing stored is
// enciphered anew, and Awake overwrites a change made before it.
ZStatus ZDatabase::ChangeDBKey(std::span<const std::uint8_t> newKey) {
  if (newKey.size() < 32) return ZStatus::Failure("Database key must be at least 32 bytes");
  crypt_ = RijndaelCrypt(newKey);
  return ZSuccess();
}

// ---------------------------------------------------------------- in the clear

void ZDatabase::Write(const std::string& fieldName, std::string_view value) {
  Prefs::SetString(fieldName, std::string(value));
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, int32_t value) {
  Prefs::SetInt(fieldName, value);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, float value) {
  Prefs::SetFloat(fieldName, value);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, engine::Vector2 value) {
  WriteComponents(fieldName, value, 2);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, engine::Vector3 value) {
  WriteComponents(fieldName, value, 3);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, engine::Vector4 value) {
  WriteComponents(fieldName, value, 4);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, std::span<const std::uint8_t> value) {
  Prefs::SetString(fieldName, engine::crypto::Base64::Encode(value));
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, bool value) {
  Prefs::SetInt(fieldName, value ? 1 : 0);
  Saved();
}

void ZDatabase::Write(const std::string& fieldName, const engine::text::Guid& value) {
  Prefs::SetString(fieldName, value.ToString());
  Saved();
}

// Three settings make up one texture and are saved together. ReadTexture2D uses the same two size
// prefixes, so both sides must change together.
void ZDatabase::Write(const std::string& fieldName, const engine::Texture2D& value) {
  Prefs::SetString(fieldName, engine::crypto::Base64::Encode(value.EncodeToPNG()));
  Prefs::SetInt(PrefixT2DHeight + fieldName, value.height());
  Prefs::SetInt(PrefixT2DWidth + fieldName, value.width());
  Saved();
}

// A missing key and a stored empty text both read as "", so a caller who must tell them apart
// cannot do it with this result.
std::string ZDatabase::ReadString(const std::string& fieldName) const { return Prefs::GetString(fieldName, ""); }

int32_t ZDatabase::ReadInt(const std::string& fieldName, int32_t defaultValue) const {
  return Prefs::HasKey(fieldName) ? Prefs::GetInt(fieldName, defaultValue) : defaultValue;
}

float ZDatabase::ReadFloat(const std::string& fieldName, float defaultValue) const {
  return Prefs::HasKey(fieldName) ? Prefs::GetFloat(fieldName, defaultValue) : defaultValue;
}

engine::Vector2 ZDatabase::ReadVector2(const std::string& fieldName) const {
  return ReadComponents<engine::Vector2>(fieldName, 2);
}

engine::Vector3 ZDatabase::ReadVector3(const std::string& fieldName) const {
  return ReadComponents<engine::Vector3>(fieldName, 3);
}

engine::Vector4 ZDatabase::ReadVector4(const std::string& fieldName) const {
  return ReadComponents<engine::Vector4>(fieldName, 4);
}

// There are three outcomes: a missing key is a success without a value, text that is not Base64 is
// a failure, and anything else is a success with bytes. Callers must test the result first and the
// optional second.
ZResult<std::optional<ZDatabase::Bytes>> ZDatabase::ReadBytes(const std::string& fieldName) const {
  using R = ZResult<std::optional<Bytes>>;
  if (!Prefs::HasKey(fieldName)) return R::Success(std::nullopt);
  auto bytes = engine::crypto::Base64::Decode(Prefs::GetString(fieldName));
  if (!bytes) return R::Failure(bytes.error);
  return R::Success(std::move(bytes.bytes));
}

bool ZDatabase::ReadBool(const std::string& fieldName, bool defaultValue) const {
  // Only 1 counts as true: a stored 2 reads as false, whatever the default. The default matters
  // only when the key is missing.
  return Prefs::HasKey(fieldName) ? Prefs::GetInt(fieldName) == 1 : defaultValue;
}

ZResult<std::shared_ptr<engine::Texture2D>> ZDatabase::ReadTexture2D(const std::string& fieldName) const {
  using R = ZResult<std::shared_ptr<engine::Texture2D>>;
  // A missing key is a success holding a null pointer, so a true result alone does not allow the
  // texture to be used.
  if (!Prefs::HasKey(fieldName)) return R::Success(nullptr);
  auto png = engine::crypto::Base64::Decode(Prefs::GetString(fieldName));
  if (!png) return R::Failure(png.error);
  // The stored size makes the texture; decoding then gives it the picture's own size. A missing
  // size reads as 0, which the texture takes as its smallest side.
  auto texture = std::make_shared<engine::Texture2D>(std::max(1, Prefs::GetInt(PrefixT2DWidth + fieldName, 0)),
                                                     std::max(1, Prefs::GetInt(PrefixT2DHeight + fieldName, 0)));
  texture->LoadImage(png.bytes);
  return R::Success(std::move(texture));
}

ZResult<std::optional<engine::text::Guid>> ZDatabase::ReadGuid(const std::string& fieldName) const {
  using R = ZResult<std::optional<engine::text::Guid>>;
  if (!Prefs::HasKey(fieldName)) return R::Success(std::nullopt);
  auto guid = engine::text::Guid::Parse(Prefs::GetString(fieldName));
  if (!guid) return R::Failure("the stored text is not a GUID");
  return R::Success(*guid);
}

// ---------------------------------------------------------------- enciphered

ZStatus ZDatabase::WriteEncText(const std::string& key, std::string_view text) {
  // Enciphering comes before SetString, so a failure leaves the old value under the key. Saving is
  // left to the caller.
  auto cipher = crypt_.EncryptToString(text);
  if (!cipher) return ZStatus::FailureOf(cipher);
  Prefs::SetString(key, cipher.value);
  return ZSuccess();
}

// The single-value and vector reads of enciphered data all come through here. Absence is reported
// as success without a value and a failed decryption as failure, so a caller's default stands in
// for a missing key but never hides an unreadable value.
ZResult<std::optional<std::string>> ZDatabase::ReadEncText(const std::string& key) const {
  using R = ZResult<std::optional<std::string>>;
  if (!Prefs::HasKey(key)) return R::Success(std::nullopt);
  auto plain = crypt_.DecryptToString(Prefs::GetString(key));
  if (!plain) return R::FailureOf(plain);
  return R::Success(std::move(plain.value));
}

// The other single-value overloads turn their value into text and end here, where the settings are
// saved only if the write succeeded. Empty text is refused by the cipher, so it cannot be used to
// clear a field.
ZStatus ZDatabase::WriteEnc(const std::string& fieldName, std::string_view value) {
  ZStatus done = WriteEncText(fieldName, value);
  if (done) Saved();
  return done;
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, int32_t value) {
  // The number 42 is enciphered as the text "42". The temporary string outlives the view, because
  // it lasts until the call has returned.
  return WriteEnc(fieldName, std::string_view(std::to_string(value)));
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, float value) {
  // The format must stay one that ParseFloat in ReadEncFloat accepts; the invariant form keeps the
  // text independent of the user's locale.
  return WriteEnc(fieldName, std::string_view(InvariantNumber::Format(value)));
}

// The public vector overloads pass the count that fits their type: 2, 3 or 4. The definition sits
// in this source file, so the instantiations must be made here too.
template <class V>
ZStatus ZDatabase::WriteEncComponents(const std::string& fieldName, const V& value, int count) {
  // Every component is enciphered before anything is stored, so a failure stores nothing.
  std::vector<std::string> ciphers;
  for (int i = 0; i < count; ++i) {
    auto cipher = crypt_.EncryptToString(InvariantNumber::Format(Axis(value, i)));
    if (!cipher) return ZStatus::FailureOf(cipher);
    ciphers.push_back(std::move(cipher.value));
  }
  // Reached only with one cipher text per component, so ciphers[i] exists for each i below count.
  for (int i = 0; i < count; ++i) Prefs::SetString(ComponentKey(i, fieldName), ciphers[static_cast<size_t>(i)]);
  Saved();
  return ZSuccess();
}

// Components are read in order and the first problem decides. If "V1_" is missing and "V2_" is
// unreadable, the result is a successful zero vector; the other way round it is a failure.
template <class V>
ZResult<V> ZDatabase::ReadEncComponents(const std::string& fieldName, int count) const {
  V v;
  for (int i = 0; i < count; ++i) {
    auto text = ReadEncText(ComponentKey(i, fieldName));
    if (!text) return ZResult<V>::FailureOf(text);
    // Returns a fresh V{} and not v, which may already hold earlier components; this matches the
    // zero vector of ReadComponents.
    if (!text.value) return ZResult<V>::Success(V{});
    auto number = InvariantNumber::ParseFloat(*text.value);
    if (!number) return ZResult<V>::Failure("the deciphered text is not a number");
    Axis(v, i) = *number;
  }
  return ZResult<V>::Success(v);
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector2 value) {
  return WriteEncComponents(fieldName, value, 2);
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector3 value) {
  return WriteEncComponents(fieldName, value, 3);
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector4 value) {
  return WriteEncComponents(fieldName, value, 4);
}

// Base64 is applied twice: here to turn the bytes into text, and again to the cipher. Three bytes
// become 4 characters, 8 bytes of UTF-16LE, one padded 16-byte block and finally 24 stored
// characters. An empty array encodes to empty text, which the cipher refuses, so that write fails.
ZStatus ZDatabase::WriteEnc(const std::string& fieldName, std::span<const std::uint8_t> value) {
  return WriteEnc(fieldName, std::string_view(engine::crypto::Base64::Encode(value)));
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, bool value) {
  // The digits are chosen so that ReadEncBool can read them back through ReadEncInt.
  return WriteEnc(fieldName, std::string_view(value ? "1" : "0"));
}

ZStatus ZDatabase::WriteEnc(const std::string& fieldName, const engine::text::Guid& value) {
  return WriteEnc(fieldName, std::string_view(value.ToString()));
}

ZResult<std::string> ZDatabase::ReadEncString(const std::string& fieldName) const {
  auto text = ReadEncText(fieldName);
  if (!text) return ZResult<std::string>::FailureOf(text);
  // A missing key becomes "". WriteEnc refuses empty text, so this does not collide with a value
  // it stored.
  return ZResult<std::string>::Success(text.value.value_or(""));
}

ZResult<int32_t> ZDatabase::ReadEncInt(const std::string& fieldName, int32_t defaultValue) const {
  auto text = ReadEncText(fieldName);
  if (!text) return ZResult<int32_t>::FailureOf(text);
  // The default covers a missing key only; text that deciphers but does not parse is a failure
  // below.
  if (!text.value) return ZResult<int32_t>::Success(defaultValue);
  auto number = InvariantNumber::ParseInt32(*text.value);
  if (!number) return ZResult<int32_t>::Failure("the deciphered text is not an integer");
  return ZResult<int32_t>::Success(*number);
}

ZResult<float> ZDatabase::ReadEncFloat(const std::string& fieldName, float defaultValue) const {
  auto text = ReadEncText(fieldName);
  if (!text) return ZResult<float>::FailureOf(text);
  if (!text.value) return ZResult<float>::Success(defaultValue);
  auto number = InvariantNumber::ParseFloat(*text.value);
  if (!number) return ZResult<float>::Failure("the deciphered text is not a number");
  return ZResult<float>::Success(*number);
}

ZResult<engine::Vector2> ZDatabase::ReadEncVector2(const std::string& fieldName) const {
  return ReadEncComponents<engine::Vector2>(fieldName, 2);
}

ZResult<engine::Vector3> ZDatabase::ReadEncVector3(const std::string& fieldName) const {
  return ReadEncComponents<engine::Vector3>(fieldName, 3);
}

ZResult<engine::Vector4> ZDatabase::ReadEncVector4(const std::string& fieldName) const {
  return ReadEncComponents<engine::Vector4>(fieldName, 4);
}

// Undoes the byte overload of WriteEnc in reverse order: decipher to text, then decode that text's
// own Base64 layer.
ZResult<std::optional<ZDatabase::Bytes>> ZDatabase::ReadEncBytes(const std::string& fieldName) const {
  using R = ZResult<std::optional<Bytes>>;
  auto text = ReadEncText(fieldName);
  if (!text) return R::FailureOf(text);
  if (!text.value) return R::Success(std::nullopt);
  auto bytes = engine::crypto::Base64::Decode(*text.value);
  if (!bytes) return R::Failure(bytes.error);
  return R::Success(std::move(bytes.bytes));
}

ZResult<bool> ZDatabase::ReadEncBool(const std::string& fieldName, bool defaultValue) const {
  // The default travels as 1 or 0 through the integer read: with true and no stored key, 1 comes
  // back and compares equal to 1. A stored "2" gives false, and text that is not an integer fails.
  auto number = ReadEncInt(fieldName, defaultValue ? 1 : 0);
  if (!number) return ZResult<bool>::FailureOf(number);
  return ZResult<bool>::Success(number.value == 1);
}

ZResult<std::optional<engine::text::Guid>> ZDatabase::ReadEncGuid(const std::string& fieldName) const {
  using R = ZResult<std::optional<engine::text::Guid>>;
  auto text = ReadEncText(fieldName);
  if (!text) return R::FailureOf(text);
  // As in ReadGuid, no stored key is a success without a value, while a malformed GUID is a
  // failure.
  if (!text.value) return R::Success(std::nullopt);
  auto guid = engine::text::Guid::Parse(*text.value);
  if (!guid) return R::Failure("the deciphered text is not a GUID");
  return R::Success(*guid);
}
