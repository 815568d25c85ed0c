#pragma once
// A 128-bit GUID and its text forms. The bytes are kept in the order the text shows them
// (RFC 9562), so "00112233-4455-..." has bytes 0x00, 0x11, 0x22, ...

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {

class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;
  // Fills the buffer with random bytes; tests pass a fixed source.
  using ByteSource = std::function<void(std::span<std::uint8_t>)>;

  constexpr Guid() = default;
  explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

  // A random (version 4) GUID from the source, or from OpenSSL's generator.
  static Guid NewGuid();
  static Guid NewGuid(const ByteSource& source);

  // Accepts the usual forms, in any letter case, with white space around them:
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", the same in "{}" or "()", and 32 digits without hyphens.
  static std::optional<Guid> Parse(std::string_view text);

  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case.
  std::string ToString() const;

  const Bytes& bytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }
  bool operator==(const Guid&) const = default;

 private:
  Bytes bytes_{};
};

}  // namespace engine::text
