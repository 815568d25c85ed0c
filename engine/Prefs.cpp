/*
 * Keeps settings in memory and saves them as numbered generations in two slot files. The first
 * access loads the readable slot with the higher number; setters and deletes then change the map
 * and mark it dirty, and a save writes the whole map out as the next generation. A file is one
 * header line (magic, generation, checksum) followed by JSON with a section for integers, one for
 * floats and one for texts. Inside a SaveBatch, Save just notes the request, and the end of the
 * outermost batch passes the write to PrefsWriter.
 */
#include "engine/Prefs.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PrefsWriter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;
constexpr const char* kMagic = "HAMSTERPREFS1";

// The memory side of the settings. generation is the number last loaded or handed to a write, and
// dirty means that values has changes no write has taken yet.
struct Store {
  bool loaded = false;
  bool dirty = false;
  int openBatches = 0;
  bool saveAsked = false;  // a Save inside a batch, written when the batch ends
  uint64_t generation = 0;
  std::map<std::string, Value, std::less<>> values;
};

Store& store() {
  static Store s;
  return s;
}

// Changing this sum in any way makes files already stored read as damaged, because ReadSlot
// compares it with the one in the header.
uint64_t Checksum(const std::string& body) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : body) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

fs::path SlotPath(int slot) {
  return fs::path(Application::persistentDataPath()) / (std::string(Prefs::kFileStem) + "." + std::to_string(slot));
}

// to_chars gives the shortest text that reads back as the same float, independent of locale. As
// text, infinity and NaN can be stored too, which JSON numbers cannot express.
std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

std::optional<float> ParseFloat(const std::string& text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number: "1.5x" is refused, and so is an empty text.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

struct Generation {
  uint64_t number = 0;
  std::map<std::string, Value, std::less<>> values;
};

// Reads one slot; nothing when it is missing or damaged.
std::optional<Generation> ReadSlot(const fs::path& path, bool& damaged) {
  damaged = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string all = buffer.str();
  const size_t eol = all.find('\n');
  // From here on the file exists, so each early return reports damage until the last check clears
  // the flag. A file that cannot be opened counts as missing instead.
  damaged = true;
  if (eol == std::string::npos) return std::nullopt;
  char magic[32] = {};
  unsigned long long number = 0, sum = 0;
  // The width 31 leaves room for the terminator in magic[32].
  if (std::sscanf(all.substr(0, eol).c_str(), "%31s %llu %llx", magic, &number, &sum) != 3 ||
      std::string(magic) != kMagic) {
    return std::nullopt;
  }
  const std::string body = all.substr(eol + 1);
  if (Checksum(body) != sum) return std::nullopt;
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  Generation g;
  g.number = number;
  try {
    const nlohmann::json ints = json.value("i", nlohmann::json::object());
    const nlohmann::json floats = json.value("f", nlohmann::json::object());
    const nlohmann::json texts = json.value("s", nlohmann::json::object());
    for (auto& [k, v] : ints.items()) {
      // Only a whole number in range is an integer setting; anything else is a failed value.
      const bool inRange = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                                  : v.is_number_integer() && std::in_range<int32_t>(v.get<int64_t>());
      // 3000000000 exceeds 2147483647, so it is skipped with a warning and drops out of the file
      // at the next write; a value that is no number at all rejects the slot.
      if (inRange) {
        g.values[k] = static_cast<int32_t>(v.get<int64_t>());
        continue;
      }
      if (!v.is_number()) return std::nullopt;
      Log::Warning("stored settings: the integer " + k + " holds " + v.dump() + ", which is not one; it reads as unset");
    }
    for (auto& [k, v] : floats.items()) {
      // A value that is not text throws here, and the catch below rejects the slot.
      auto f = ParseFloat(v.get<std::string>());
      if (!f) return std::nullopt;
      g.values[k] = *f;
    }
    for (auto& [k, v] : texts.items()) g.values[k] = v.get<std::string>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
  damaged = false;
  return g;
}

void Load() {
  Store& s = store();
  if (s.loaded) return;
  // Set before reading, because the warnings below may reach a log listener that reads a setting,
  // which would otherwise start the load again.
  s.loaded = true;
  std::optional<Generation> best;
  bool anyDamaged = false;
  for (int slot = 0; slot < 2; ++slot) {
    bool damaged = false;
    auto g = ReadSlot(SlotPath(slot), damaged);
    anyDamaged = anyDamaged || damaged;
    // With generations 4 and 5 readable, 5 wins; if 5 is damaged, 4 is used and the next write,
    // numbered 5, replaces the damaged slot.
    if (g && (!best || g->number > best->number)) best = std::move(g);
  }
  if (anyDamaged) {
    Log::Warning(best ? "stored settings: a damaged file was found; the previous generation is used"
                      : "stored settings: the file is damaged and no earlier generation is readable; starting empty");
  }
  if (best) {
    s.generation = best->number;
    s.values = std::move(best->values);
  }
}

// Texts are stored as UTF-8: a text that is not is stored with U+FFFD for each invalid sequence
// (one warning), so that writing the store can never fail on it.
std::string ValidText(const std::string& text, std::string_view what) {
  if (text::Utf8::IsValid(text)) return text;
  std::string valid = text::Utf8::Repaired(text);
  Log::Warning("stored settings: a " + std::string(what) +
               " is not valid UTF-8; it is stored with replacement characters");
  return valid;
}

void Set(const std::string& rawKey, Value v) {
  // Loading first matters: a later load would replace the map and lose the new value.
  Load();
  const std::string key = ValidText(rawKey, "key");
  if (auto* text = std::get_if<std::string>(&v)) *text = ValidText(*text, "text of " + key);
  Store& s = store();
  auto it = s.values.find(key);
  // An equal value of the same type leaves the store clean, so the next save has nothing to write.
  // Integer 1 over float 1 counts as a change.
  if (it != s.values.end() && it->second == v) return;
  s.values[key] = std::move(v);
  s.dirty = true;
}

// Null when the key is missing or holds another type, so GetFloat on a key set with SetInt returns
// the default. The pointer leads into the map and lasts until that entry is removed or the store
// is reset.
template <class T>
const T* Get(std::string_view key) {
  Load();
  auto it = store().values.find(key);
  return it == store().values.end() ? nullptr : std::get_if<T>(&it->second);
}

// A write handed to the writer's thread that failed: logged, and the store is written again
// at its next save.
bool NoteFailedWrite() {
  const fs::path failed = PrefsWriter::TakeFailure();
  if (failed.empty()) return false;
  Log::Error("stored settings: writing " + failed.string() + " failed");
  return true;
}

enum class WriteWhen { Now, Later };

// Writes the next generation if anything changed since the last one; a write for later only
// fails on the writer's thread (see NoteFailedWrite).
bool WriteStore(WriteWhen when) {
  Load();
  Store& s = store();
  s.saveAsked = false;
  // The failed write had already cleared dirty, so it is set again to have the values written once
  // more.
  if (NoteFailedWrite()) s.dirty = true;
  if (!s.dirty) return true;
  nlohmann::json i = nlohmann::json::object(), f = nlohmann::json::object(), t = nlohmann::json::object();
  for (const auto& [k, v] : s.values) {
    if (auto* n = std::get_if<int32_t>(&v)) i[k] = *n;
    else if (auto* x = std::get_if<float>(&v)) f[k] = FloatText(*x);
    else t[k] = std::get<std::string>(v);
  }
  // Every text is valid UTF-8 (see Set); the replacing handler keeps even a bug from throwing here.
  const std::string body =
      nlohmann::json{{"i", i}, {"f", f}, {"s", t}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const uint64_t next = s.generation + 1;
  char header[96];
  // Must match the format ReadSlot scans. The longest header is 13 + 1 + 20 + 1 + 16 + 1 = 52
  // characters, which fits the buffer.
  std::snprintf(header, sizeof header, "%s %llu %llx\n", kMagic, static_cast<unsigned long long>(next),
                static_cast<unsigned long long>(Checksum(body)));
  // Generation 6 goes to slot 0 and 7 to slot 1, so a write cut short spoils its own slot and
  // leaves the other as it was.
  const fs::path slot = SlotPath(static_cast<int>(next % 2));
  if (when == WriteWhen::Later) {
    PrefsWriter::WriteLater(slot, header + body);
  } else {
    PrefsWriter::Finish();  // the generations reach the disk in order
    // On failure generation and dirty stay unchanged, so the next save tries the same slot again.
    if (!PrefsWriter::WriteNow(slot, header + body)) {
      Log::Error("stored settings: writing " + slot.string() + " failed");
      return false;
    }
  }
  s.generation = next;
  s.dirty = false;
  return true;
}

}  // namespace

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
  const int32_t* v = Get<int32_t>(key);
  return v ? *v : defaultValue;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Get<float>(key);
  return v ? *v : defaultValue;
}
std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
  const std::string* v = Get<std::string>(key);
  return v ? *v : defaultValue;
}
// The view points into the store: copy the text if it must outlast a change to that key, DeleteAll
// or Reset.
std::string_view Prefs::GetStringView(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Get<std::string>(key);
  return v ? std::string_view(*v) : defaultValue;
}
void Prefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(std::string_view key) {
  Load();
  return store().values.find(key) != store().values.end();
}

void Prefs::DeleteKey(const std::string& key) {
  Load();
  if (store().values.erase(key) > 0) store().dirty = true;
}

void Prefs::DeleteAll() {
  Load();
  if (!store().values.empty()) store().dirty = true;
  store().values.clear();
}

// Inside a batch true means that the save was noted, not that anything was written.
bool Prefs::Save() {
  Store& s = store();
  if (s.openBatches == 0) return SaveNow();
  s.saveAsked = true;
  return true;
}

Prefs::SaveBatch::SaveBatch() { ++store().openBatches; }

// With two nested batches the inner one takes the count from 2 to 1 and returns; the outer one
// reaches 0 and writes. A SaveNow in between clears saveAsked, so nothing is written twice.
Prefs::SaveBatch::~SaveBatch() {
  Store& s = store();
  if (--s.openBatches > 0 || !s.saveAsked) return;
  WriteStore(WriteWhen::Later);
}

bool Prefs::SaveNow() { return WriteStore(WriteWhen::Now); }

// Drops unsaved changes; the next access loads from the files again.
void Prefs::Reset() {
  PrefsWriter::Finish();
  NoteFailedWrite();
  // Batches still open will count down when they end, so their number must survive or it would
  // fall below zero.
  const int openBatches = store().openBatches;
  store() = Store{};
  store().openBatches = openBatches;
}

}  // namespace engine
