#pragma once

#include <stdexcept>
#include <string>

namespace hb::tools {

/// Thrown for a broken recipe: the message names what is wrong so the author can fix the file.
class RecipeError : public std::runtime_error {
 public:
  explicit RecipeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hb::tools
