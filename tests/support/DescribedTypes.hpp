#pragma once
#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace hb::test {

/// A class that declares a field table, and the source file that declares it.
struct DescribedType {
  std::string name;
  std::string file;
};

/// The class X of a declaration `static void Describe(ComponentInfo<X>&` starting at `at`, or ""
/// when the text there is something else (spaces allowed between the tokens).
inline std::string DescribedClassAt(const std::string& text, size_t at) {
  size_t i = at;
  auto token = [&](std::string_view t) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (text.compare(i, t.size(), t) != 0) return false;
    i += t.size();
    return true;
  };
  if (!token("static") || !token("void") || !token("Describe") || !token("(") ||
      !token("ComponentInfo") || !token("<"))
    return "";
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const size_t begin = i;
  while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
    ++i;
  const std::string name = text.substr(begin, i - begin);
  return token(">") ? name : "";
}

/// Every class under `folder` (recursively) that declares
/// `static void Describe(ComponentInfo<X>&)`, found by reading the sources: a class given a table
/// and forgotten in the registry is what the registry tests are after.
inline std::vector<DescribedType> FindDescribedTypes(const std::filesystem::path& folder) {
  std::vector<DescribedType> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (size_t at = source.find("static"); at != std::string::npos;
         at = source.find("static", at + 1)) {
      const std::string name = DescribedClassAt(source, at);
      if (!name.empty())
        found.push_back({name, entry.path().lexically_relative(folder).generic_string()});
    }
  }
  return found;
}

/// The readable name of a component's dynamic type ("hb::Door").
inline std::string DynamicTypeName(const Component& c) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : typeid(c).name();
}

/// What is wrong with the registry's entry for a described class, or "" when nothing is: it must
/// be found under the class's own name, and what it creates must be that class.
inline std::string RegistryProblem(const ComponentRegistry& registry, const DescribedType& t) {
  const TypeInfo* info = registry.Find(t.name);
  if (!info) return t.name + " (" + t.file + ") has a field table but is not registered";
  if (info->name != t.name) return t.name + " is registered as \"" + info->name + "\"";
  const std::unique_ptr<Component> made = info->create();
  if (!made) return t.name + " is registered but creates nothing";
  const Component& component = *made;
  const std::string made_name = DynamicTypeName(component);
  if (made_name != "hb::" + t.name) return "\"" + t.name + "\" creates a " + made_name;
  if (std::type_index(typeid(component)) != info->type)
    return "\"" + t.name + "\" is registered with the type of another class";
  return "";
}

}  // namespace hb::test
