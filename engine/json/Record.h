#pragma once
// Record declarations: a plain struct lists its fields once, and that list serves both the JSON
// mapping (engine/json/JsonMapper.h) and the SQL row mapping (engine/sql/Connection.h).
//
//   struct Tbl_Stage { int32_t Game_Mode = 0; int32_t Stage_Id = 0; int32_t Stage_Data = 0; };
//   HAMSTER_RECORD(Tbl_Stage, Game_Mode, Stage_Id, Stage_Data)
//
// The macro goes after the struct, at namespace scope in the struct's own namespace (for a nested
// struct `SaveData::Data`, in the namespace that holds SaveData). Each member's name is its JSON
// member name and SQL column name. A struct that extends a declared record lists only its own
// fields with HAMSTER_RECORD_EXTENDS(Type, Base, fields...).
//
// Field kinds: bool, any integer type, enums (as their integer value), float, double, std::string,
// std::vector<T>, std::map<std::string, T>, std::optional<T> and nested records. SQL rows use the
// scalar kinds only (and std::vector<std::uint8_t> as a blob).
//
// A JSON or column name that cannot be a C++ member name is declared by hand with the same shape:
//   inline constexpr auto HamsterRecordFields(const Reply*) {
//     return std::make_tuple(engine::record::MakeField("class", &Reply::klass));
//   }

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::record {

// One declared field: its name and where it lives. Owner may be a base of the record.
template <class Owner, class Member>
struct Field {
  using MemberType = Member;
  std::string_view name;
  Member Owner::*pointer;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> MakeField(std::string_view name, Member Owner::*pointer) {
  return {name, pointer};
}

template <class T>
concept Record = requires {
  HamsterRecordFields(static_cast<const T*>(nullptr));
};

// The declared fields of T as a tuple of Field values, in declaration order.
// Used by the macros below: the leading tag lets every generated field start with a comma.
struct FieldListStart {};
template <class... F>
constexpr std::tuple<F...> MakeFields(FieldListStart, F... fields) {
  return std::tuple<F...>{fields...};
}

template <Record T>
constexpr auto FieldsOf() {
  return HamsterRecordFields(static_cast<const T*>(nullptr));
}

template <Record T>
inline constexpr std::size_t FieldCount = std::tuple_size_v<decltype(FieldsOf<T>())>;

// Calls fn(field) for every declared field of T, in order.
template <Record T, class Fn>
constexpr void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, FieldsOf<T>());
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

}  // namespace engine::record

// Preprocessor loop over the field names (records of up to 128 fields compile quickly; the loop
// stops at about 340, and a longer list fails to compile rather than losing fields).
#define HAMSTER_RECORD_PARENS ()
#define HAMSTER_RECORD_EXPAND(...) \
  HAMSTER_RECORD_EXPAND4(HAMSTER_RECORD_EXPAND4(HAMSTER_RECORD_EXPAND4(HAMSTER_RECORD_EXPAND4(__VA_ARGS__))))
#define HAMSTER_RECORD_EXPAND4(...) \
  HAMSTER_RECORD_EXPAND3(HAMSTER_RECORD_EXPAND3(HAMSTER_RECORD_EXPAND3(HAMSTER_RECORD_EXPAND3(__VA_ARGS__))))
#define HAMSTER_RECORD_EXPAND3(...) \
  HAMSTER_RECORD_EXPAND2(HAMSTER_RECORD_EXPAND2(HAMSTER_RECORD_EXPAND2(HAMSTER_RECORD_EXPAND2(__VA_ARGS__))))
#define HAMSTER_RECORD_EXPAND2(...) \
  HAMSTER_RECORD_EXPAND1(HAMSTER_RECORD_EXPAND1(HAMSTER_RECORD_EXPAND1(HAMSTER_RECORD_EXPAND1(__VA_ARGS__))))
#define HAMSTER_RECORD_EXPAND1(...) __VA_ARGS__
#define HAMSTER_RECORD_EACH(Type, ...) __VA_OPT__(HAMSTER_RECORD_EXPAND(HAMSTER_RECORD_EACH_STEP(Type, __VA_ARGS__)))
#define HAMSTER_RECORD_EACH_STEP(Type, name, ...) \
  , engine::record::MakeField(#name, &Type::name) \
        __VA_OPT__(HAMSTER_RECORD_EACH_AGAIN HAMSTER_RECORD_PARENS(Type, __VA_ARGS__))
#define HAMSTER_RECORD_EACH_AGAIN() HAMSTER_RECORD_EACH_STEP

#define HAMSTER_RECORD(Type, ...) \
  [[maybe_unused]] inline constexpr auto HamsterRecordFields(const Type*) { \
    return engine::record::MakeFields(engine::record::FieldListStart {} HAMSTER_RECORD_EACH(Type, __VA_ARGS__)); \
  }

#define HAMSTER_RECORD_EXTENDS(Type, Base, ...) \
  [[maybe_unused]] inline constexpr auto HamsterRecordFields(const Type*) { \
    return std::tuple_cat( \
        engine::record::FieldsOf<Base>(), \
        engine::record::MakeFields(engine::record::FieldListStart {} HAMSTER_RECORD_EACH(Type, __VA_ARGS__))); \
  }
