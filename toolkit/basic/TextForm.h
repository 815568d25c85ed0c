#pragma once
// The text form of a value, as the toolkit's text helpers join it: texts as they are, numbers in
// plain invariant decimal (floats in their shortest exact form, "." as the decimal mark), bools
// as "True"/"False". A null text (nullptr, an empty optional) has no text form.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit {

std::string FloatText(double value, bool singlePrecision);

inline std::optional<std::string> TextForm(std::string_view text) { return std::string(text); }
inline std::optional<std::string> TextForm(const std::string& text) { return text; }
inline std::optional<std::string> TextForm(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}
inline std::optional<std::string> TextForm(char c) { return std::string(1, c); }
inline std::optional<std::string> TextForm(bool value) { return std::string(value ? "True" : "False"); }
template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>)
std::optional<std::string> TextForm(I value) { return std::to_string(value); }
inline std::optional<std::string> TextForm(float value) { return FloatText(value, true); }
inline std::optional<std::string> TextForm(double value) { return FloatText(value, false); }
template <class T>
std::optional<std::string> TextForm(const std::optional<T>& value);

template <class T>
concept HasTextForm = requires(const T& value) {
  { TextForm(value) } -> std::same_as<std::optional<std::string>>;
};

template <class T>
std::optional<std::string> TextForm(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return TextForm(*value);
}

}  // namespace toolkit
