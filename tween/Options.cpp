/*
 * Keeps a tween's options as a flat list under lower-cased keys. Put resolves each new key to its
 * OptionKey once, so a tween start can fetch values by id without comparing strings, while text
 * lookups fold their key the same way first. Put is the one way in, so a key occurs at most once
 * and insertion order is kept.
 */
#include "tween/Options.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tween {
namespace {

std::string Lower(std::string_view key) {
  std::string out(key);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Names here must be lower case, because KeyOf compares them with a folded key.
constexpr std::array<std::pair<std::string_view, OptionKey>, 27> kKeys = {{
    {"position", OptionKey::Position},
    {"scale", OptionKey::Scale},
    {"rotation", OptionKey::Rotation},
    {"amount", OptionKey::Amount},
    {"x", OptionKey::X},
    {"y", OptionKey::Y},
    {"z", OptionKey::Z},
    {"time", OptionKey::Time},
    {"delay", OptionKey::Delay},
    {"easetype", OptionKey::EaseType},
    {"looptype", OptionKey::LoopType},
    {"islocal", OptionKey::IsLocal},
    {"path", OptionKey::Path},
    {"movetopath", OptionKey::MoveToPath},
    {"from", OptionKey::From},
    {"to", OptionKey::To},
    {"onstart", OptionKey::OnStart},
    {"onstarttarget", OptionKey::OnStartTarget},
    {"onstartparams", OptionKey::OnStartParams},
    {"onupdate", OptionKey::OnUpdate},
    {"onupdatetarget", OptionKey::OnUpdateTarget},
    {"onupdateparams", OptionKey::OnUpdateParams},
    {"oncomplete", OptionKey::OnComplete},
    {"oncompletetarget", OptionKey::OnCompleteTarget},
    {"oncompleteparams", OptionKey::OnCompleteParams},
    {"ignoretimescale", OptionKey::IgnoreTimeScale},
    {"name", OptionKey::Name},
}};

}  // namespace

OptionKey Options::KeyOf(std::string_view key) {
  const std::string lower = Lower(key);
  for (const auto& [name, id] : kKeys) {
    if (name == lower) return id;
  }
  return OptionKey::Unknown;
}

Options& Options::Put(std::string_view key, OptionValue value) {
  std::string lower = Lower(key);
  for (Entry& e : entries_) {
    if (e.key == lower) {
      e.value = std::move(value);
      return *this;
    }
  }
  // Looked up for new entries alone, since a replaced entry has the same key and so the same id.
  // It must run before the next line moves the string away.
  const OptionKey id = KeyOf(lower);
  entries_.push_back({std::move(lower), id, std::move(value)});
  return *this;
}

void Options::Remove(std::string_view key) {
  const std::string lower = Lower(key);
  std::erase_if(entries_, [&](const Entry& e) { return e.key == lower; });
}

// The pointer leads into entries_, so it holds only until the table is next changed.
const OptionValue* Options::Find(std::string_view key) const {
  const std::string lower = Lower(key);
  for (const Entry& e : entries_) {
    if (e.key == lower) return &e.value;
  }
  return nullptr;
}

const OptionValue* Options::Find(OptionKey id) const {
  // Unrecognised keys share this id, so a search by it could return an unrelated entry; those are
  // found by text.
  if (id == OptionKey::Unknown) return nullptr;
  for (const Entry& e : entries_) {
    if (e.id == id) return &e.value;
  }
  return nullptr;
}

}  // namespace tween
