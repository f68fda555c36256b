/*
 * Carries the place a load has reached, turns a problem found there into a DataError, and queues
 * steps that need objects not built yet. Each queued step keeps a copy of the location and root,
 * and these are put back into the context just before it runs, so a late error still names where
 * its value stood.
 */
#include "engine/data/LoadContext.hpp"

#include "engine/data/DataError.hpp"

namespace hb {

void LoadContext::Defer(std::function<void(LoadContext&)> fn) {
  deferred_.push_back({file, object, component, field, root, std::move(fn)});
}

void LoadContext::RunDeferred() {
  // The queue is moved out before the walk, so a step that calls Defer fills a new queue and waits
  // for another RunDeferred call.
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
  std::string out;
  if (value.is_array() || value.is_object()) {
    out = value.is_array() ? "a list of " : "an object with ";
    out += std::to_string(value.size());
    out += value.is_array() ? " entries" : " keys";
    return out;
  }
  out = value.dump();
  // 57 bytes plus the three dots make 60.
  if (out.size() > 60) {
    out.resize(57);
    out += "...";
  }
  return out;
}

}  // namespace hb
