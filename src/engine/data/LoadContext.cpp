#include "engine/data/LoadContext.hpp"

#include "engine/data/DataError.hpp"

namespace hb {

void LoadContext::Defer(std::function<void(LoadContext&)> fn) {
  deferred_.push_back({file, object, component, field, root, std::move(fn)});
}

void LoadContext::RunDeferred() {
  auto list = std::move(deferred_);
  deferred_.clear();
  for (Deferred& d : list) {
    file = d.file;
    object = d.object;
    component = d.component;
    field = d.field;
    root = d.root;
    d.fn(*this);
  }
}

void LoadContext::RunDeferred(
    const std::function<void(const DataError&, GameObject* root)>& onError) {
  auto list = std::move(deferred_);
  deferred_.clear();
  for (Deferred& d : list) {
    file = d.file;
    object = d.object;
    component = d.component;
    field = d.field;
    root = d.root;
    try {
      d.fn(*this);
    } catch (const DataError& e) {
      onError(e, d.root);
    }
  }
}

void LoadContext::Fail(const std::string& problem) const {
  throw DataError(file, object, component, field, problem);
}

void LoadContext::Expected(const std::string& what, const Json& found) const {
  Fail("expected " + what + ", found " + Describe(found));
}

std::string LoadContext::Describe(const Json& value) {
  // Lists and objects are summed up: their text could be huge or nested without end.
  if (value.is_array()) return "a list of " + std::to_string(value.size()) + " entries";
  if (value.is_object()) return "an object with " + std::to_string(value.size()) + " keys";
  std::string s = value.dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

}  // namespace hb
