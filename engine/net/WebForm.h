#pragma once
// An ordered list of form fields, and its application/x-www-form-urlencoded text. Fields keep the
// order they were added in and names may repeat; names and values are UTF-8 bytes, sent unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebForm {
 public:
  struct Field {
    std::string name;
    std::string value;
    bool operator==(const Field&) const = default;
  };

  void AddField(std::string name, std::string value);
  const std::vector<Field>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  // "name=value&name=value": letters, digits and "*-._" stay, a space becomes "+", every other
  // byte becomes "%XX" (upper-case hex).
  std::string Encode() const;
  static std::string EncodeComponent(std::string_view text);

  // The reverse, for the server side: "+" is a space, "%XX" a byte, a "%" not followed by two hex
  // digits stays as it is, a part without "=" is a name with an empty value, empty parts are skipped.
  static WebForm Parse(std::string_view body);
  static std::string DecodeComponent(std::string_view text);

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
