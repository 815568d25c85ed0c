/*
 * Holds the parts of the JSON mapper that don't depend on the record type: error messages with a
 * path to the value, parsing, float conversion and dumping. The templates in the header call
 * these, and failures come back as false plus a filled error string.
 */
#include "engine/json/JsonMapper.h"

#include <charconv>
#include <vector>

namespace engine::json::detail {

// Walks from the value up to the root, which has no parent and adds no text, then prints the links
// in reverse: "list", index 2 and "id" become "list[2].id".
std::string Path::ToString() const {
  std::vector<const Path*> chain;
  for (const Path* p = this; p && p->parent; p = p->parent) chain.push_back(p);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->isIndex) {
      text += '[' + std::to_string((*it)->index) + ']';
    } else {
      if (!text.empty()) text += '.';
      text += (*it)->member;
    }
  }
  return text;
}

namespace {

std::string_view KindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer";
    case nlohmann::json::value_t::number_float: return "number";
    case nlohmann::json::value_t::binary: return "binary";
    case nlohmann::json::value_t::discarded: return "nothing";
  }
  return "nothing";
}

}  // namespace

// Returns false in every case, so a reader can report and leave in one statement. Numbers are
// shown with their value, as in "got number 3.5".
bool Fail(std::string& error, const Path& path, std::string_view expected, const nlohmann::json& got) {
  // Built by appending: GCC 12 reports a false overlap (-Wrestrict) for "text" + std::string at -O3.
  error.clear();
  if (path.parent) {
    error += "member \"";
    error += path.ToString();
    error += '"';
  } else {
    error += "top level";
  }
  error += ": expected ";
  error += expected;
  error += ", got ";
  error += KindName(got);
  if (got.is_number()) {
    error += ' ';
    error += got.dump();
  }
  return false;
}

bool ParseText(std::string_view text, nlohmann::json& out, std::string& error) {
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const std::exception& e) {
    error = std::string("JSON text does not parse: ") + e.what();
  }
  return false;
}

// Plain widening would write 0.1f as 0.10000000149011612.
double FloatToJson(float value) {
  // The float's shortest decimal form read back as a double, so 0.1f is written as 0.1.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double wide = value;
  std::from_chars(buffer, written.ptr, wide);
  return wide;
}

std::string Dump(const nlohmann::ordered_json& value) {
  // The default error handler throws on invalid UTF-8, and ToJson has no catch around this call.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json::detail
