#pragma once
#include <bit>
#include <cstdint>

namespace hb {

/// One stored value: a 32-bit int or a 32-bit float. It is kept as raw bits so a saved float
/// (-0, NaN payloads and all) comes back bit for bit, and == means "the same bits of the same
/// kind".
class StoreValue {
 public:
  enum class Kind : std::uint8_t { Int, Float };

  static StoreValue FromInt(std::int32_t v) { return {Kind::Int, static_cast<std::uint32_t>(v)}; }
  static StoreValue FromFloat(float v) { return {Kind::Float, std::bit_cast<std::uint32_t>(v)}; }
  static StoreValue FromFloatBits(std::uint32_t bits) { return {Kind::Float, bits}; }

  Kind GetKind() const { return kind_; }
  bool IsInt() const { return kind_ == Kind::Int; }
  bool IsFloat() const { return kind_ == Kind::Float; }
  /// Only meaningful when IsInt().
  std::int32_t AsInt() const { return static_cast<std::int32_t>(bits_); }
  /// Only meaningful when IsFloat().
  float AsFloat() const { return std::bit_cast<float>(bits_); }
  std::uint32_t Bits() const { return bits_; }

  bool operator==(const StoreValue&) const = default;

 private:
  StoreValue(Kind kind, std::uint32_t bits) : kind_(kind), bits_(bits) {}

  Kind kind_;
  std::uint32_t bits_;
};

}  // namespace hb
