#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Color.h"
#include "Paint.h"
#include "Scope.h"
#include "Vec2.h"

namespace hb::tools {

/// Turns recipe values into numbers, points, colours and paints for the current frame.
/// A number may be written as a literal, an expression string ("sin(t*tau)*4"), or a list of
/// keyframes ([0, 10, 0]) spread evenly over the animation and interpolated by t.
class ValueReader {
 public:
  explicit ValueReader(const Scope& scope) : scope_(scope) {}

  double number(const nlohmann::ordered_json& v, const std::string& what) const;
  double number(const nlohmann::ordered_json& obj, const char* key, double fallback) const;
  int integer(const nlohmann::ordered_json& obj, const char* key, int fallback) const;
  bool flag(const nlohmann::ordered_json& obj, const char* key, bool fallback) const;
  Vec2 point(const nlohmann::ordered_json& v, const std::string& what) const;
  Vec2 point(const nlohmann::ordered_json& obj, const char* key, Vec2 fallback) const;
  /// A point or a single number used for both axes (scale: 2 or scale: [2, 1]).
  Vec2 pair(const nlohmann::ordered_json& obj, const char* key, Vec2 fallback) const;
  Color color(const nlohmann::ordered_json& v, const std::string& what) const;
  Paint paint(const nlohmann::ordered_json& v, const std::string& what) const;
  std::string text(const nlohmann::ordered_json& obj, const char* key,
                   const std::string& fallback) const;

  /// Evaluates a "vars" object into `into`, in order, so later entries can use earlier ones.
  /// Strings starting with '#' or '$' are colours, other strings are expressions.
  static void applyVars(const nlohmann::ordered_json& vars, Scope& into);

 private:
  Color colorText(const std::string& text, int depth) const;
  Paint::Stops stops(const nlohmann::ordered_json& obj, const std::string& what) const;

  const Scope& scope_;
};

}  // namespace hb::tools
