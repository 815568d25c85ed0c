/*
 * Flattens one value into form fields by walking nested arrays depth first, each leaf adding one
 * field under the same key.
 */
#include "toolkit/json/qm/PostValue.h"

namespace QM::Json {
namespace {

void AppendElement(const PostValue& element, const std::string& key,
                   std::vector<std::pair<std::string, std::string>>& fields) {
  if (element.isArray()) {
    for (const PostValue& inner : element.elements()) AppendElement(inner, key, fields);
  } else {
    fields.emplace_back(key, element.value().text().value_or(""));
  }
}

}  // namespace

void PostValue::AppendFields(const std::string& key, std::vector<std::pair<std::string, std::string>>& fields) const {
  // Absence is tested only here, at the top: the array {"x", absent, {1, 2}} still adds four
  // fields, x, an empty one, 1 and 2.
  if (isAbsent()) return;
  AppendElement(*this, key, fields);
}

}  // namespace QM::Json
