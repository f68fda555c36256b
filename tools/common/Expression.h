#pragma once

#include <string>

#include "Scope.h"

namespace hb::tools {

/// A tiny arithmetic language for per-frame values in recipes, e.g. "sin(t*tau)*3 + f".
/// Numbers, variables from a Scope, + - * / % ^, comparisons and && || (yielding 0 or 1),
/// parentheses and a fixed set of functions. Errors throw RecipeError naming the offending text.
class Expression {
 public:
  /// Parses and evaluates `text` in one go; recipes are small, so nothing is cached.
  static double evaluate(const std::string& text, const Scope& scope);
};

}  // namespace hb::tools
