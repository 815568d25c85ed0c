#pragma once
// Names of enumeration members, for the places that use them as texts or parse them back.
// Declare them once after the enum, in the enum's namespace:
//
//   enum class AdType { Banner, Interstitial, Reward };
//   HAMSTER_ENUM(AdType, Banner, Interstitial, Reward)
//
// Every member is listed by its bare name; explicit values in the enum are fine.

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace toolkit {

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
};

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
  { HamsterEnumMembers(static_cast<const E*>(nullptr)) } -> std::same_as<const std::vector<EnumMember<E>>&>;
};

template <DeclaredEnum E>
const std::vector<EnumMember<E>>& MembersOf() {
  return HamsterEnumMembers(static_cast<const E*>(nullptr));
}

// The member's name, or its number when no member has that value.
template <DeclaredEnum E>
std::string EnumToString(E value) {
  for (const auto& member : MembersOf<E>()) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

namespace detail {

std::vector<std::string_view> SplitEnumNames(std::string_view names);

template <class E, std::size_t N>
std::vector<EnumMember<E>> MakeEnumMembers(std::string_view names, const std::array<E, N>& values) {
  const auto split = SplitEnumNames(names);
  std::vector<EnumMember<E>> members;
  for (std::size_t i = 0; i < N && i < split.size(); ++i) members.push_back({split[i], values[i]});
  return members;
}

}  // namespace detail
}  // namespace toolkit

#define HAMSTER_ENUM(Type, ...) \
  [[maybe_unused]] inline const std::vector<toolkit::EnumMember<Type>>& HamsterEnumMembers(const Type*) { \
    static const auto members = toolkit::detail::MakeEnumMembers<Type>(#__VA_ARGS__, [] { \
      using enum Type; \
      return std::array{__VA_ARGS__}; \
    }()); \
    return members; \
  }
