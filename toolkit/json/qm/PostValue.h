#pragma once
// One value of the self-starting request's pairs: absent (the pair is skipped), a value sent as
// its text form, or an array whose elements are sent one field each under the pair's key (an
// absent element as "", a nested array expanded the same way).
//
//   QM::Json::JsonController<Reply>::Pairs pairs{
//       "generate_id", id, "click", click, "tag", std::vector<std::string>{"a", "b", "c"},
//       "nested", QM::Json::PostValue::Array({"x", std::nullopt, std::vector<int>{1, 2}})};

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/basic/ObjectValue.h"

namespace QM::Json {

class PostValue {
 public:
  PostValue() = default;  // absent
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, PostValue> && std::constructible_from<toolkit::ObjectValue, const T&>)
  PostValue(const T& value) : value_(value) {}  // NOLINT: any value goes in as it is
  PostValue(std::vector<PostValue> elements) : elements_(std::move(elements)), isArray_(true) {}  // NOLINT
  template <toolkit::HasTextForm T>
  PostValue(const std::vector<T>& elements) : isArray_(true) {  // NOLINT
    for (const auto& element : elements) elements_.emplace_back(element);
  }
  static PostValue Array(std::vector<PostValue> elements) { return PostValue(std::move(elements)); }

  bool isArray() const { return isArray_; }
  bool isAbsent() const { return !isArray_ && value_.isAbsent(); }
  const toolkit::ObjectValue& value() const { return value_; }
  const std::vector<PostValue>& elements() const { return elements_; }

  // The fields this value adds under `key`, in order (nothing for an absent value).
  void AppendFields(const std::string& key, std::vector<std::pair<std::string, std::string>>& fields) const;

 private:
  toolkit::ObjectValue value_;
  std::vector<PostValue> elements_;
  bool isArray_ = false;
};

}  // namespace QM::Json
