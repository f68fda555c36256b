/*
 * Reads and writes stored calls as JSON, singly or as an event's list; lists go through the
 * single-call loader, so both get the same checks. Loading has two stages: the operation and
 * argument are set at once, while the target is looked up in a deferred step that writes into the
 * call's shared cell, since the object may not exist yet.
 */
#include "engine/ui/PersistentCallCodec.hpp"

#include <string>

namespace hb {
namespace {

/// A Tiled text property holds the call (or the list) as JSON text; anything else is the
/// value itself.
Json Unwrap(const Json& j, const char* expected, LoadContext& ctx) {
  if (!j.is_string()) return j;
  // The false turns off parse exceptions: malformed text comes back as a discarded value, which is
  // reported with the original text.
  Json parsed = Json::parse(j.get<std::string>(), nullptr, false);
  if (parsed.is_discarded()) ctx.Expected(expected, j);
  return parsed;
}

void LoadCalls(std::vector<PersistentCall>& calls, const Json& raw, LoadContext& ctx,
               const char* expected) {
  Json j = Unwrap(raw, expected, ctx);
  if (j.is_object()) j = Json::array({j});  // one call alone
  if (!j.is_array()) ctx.Expected(expected, raw);
  if (j.size() > 4096) ctx.Fail("a list of " + std::to_string(j.size()) + " calls is too long");
  // Clearing first makes every entry a fresh call, so nothing of an earlier list, such as a
  // template's, is left in it.
  calls.clear();
  calls.resize(j.size());
  std::string base = ctx.field;
  for (size_t i = 0; i < j.size(); ++i) {
    // Errors name the entry, as in onClick[1]; the plain field name is put back after the loop.
    ctx.field = base + "[" + std::to_string(i) + "]";
    FieldCodec<PersistentCall>::Load(calls[i], j[i], ctx);
  }
  ctx.field = base;
}

void LoadCall(std::vector<PersistentCall>& calls, size_t i, const Json& j, LoadContext& ctx) {
  if (i >= 4096) ctx.Fail("list index " + std::to_string(i) + " is too large");
  // Grows the list as needed and keeps the other entries. Setting index 3 of a one-call list
  // leaves 1 and 2 as default calls, which have no target, so Invoke returns false for them.
  if (calls.size() <= i) calls.resize(i + 1);
  FieldCodec<PersistentCall>::Load(calls[i], j, ctx);
}

Json DumpCalls(const std::vector<PersistentCall>& calls) {
  Json out = Json::array();
  for (const PersistentCall& c : calls) out.push_back(FieldCodec<PersistentCall>::Dump(c));
  return out;
}

}  // namespace

void FieldCodec<PersistentCall>::Load(PersistentCall& v, const Json& raw, LoadContext& ctx) {
  Json j = Unwrap(raw, kExpected, ctx);
  if (!j.is_object()) ctx.Expected(kExpected, raw);
  v = PersistentCall{};
  bool hasOp = false, hasTarget = false;
  int args = 0;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& val = it.value();
    if (key.starts_with("//")) continue;
    if (key == "op") {
      if (!val.is_string() || val.get<std::string>().empty())
        ctx.Expected("an operation name (a text) for \"op\"", val);
      v.op = val.get<std::string>();
      hasOp = true;
    } else if (key == "target") {
      hasTarget = true;
      // A null target still counts as given. It passes the check below and leaves a call that does
      // nothing, which is also how Dump writes a call without a live target.
      if (val.is_null()) continue;
      bool byPath = val.is_string() && val.get<std::string>().starts_with("@");
      if (!byPath && !val.is_number_integer())
        ctx.Expected("a target (\"@Path/To/Object\" or a map object id)", val);
      // Resolved once every object exists; a call replaced by then is skipped.
      std::weak_ptr<Handle<GameObject>> cell = v.TargetCell();
      // Copied because val points into the local j, which is gone by the time the deferred step
      // runs.
      Json ref = val;
      ctx.Defer([cell, ref](LoadContext& c) {
        auto target = cell.lock();
        if (!target) return;
        GameObject* found = nullptr;
        if (ref.is_string())
          found = codec_detail::FindByPath(c.root, ref.get<std::string>().substr(1));
        else if (c.resolveMapObject)
          found = c.resolveMapObject(ref.get<int64_t>());
        // Also reached for a map object id when the context has no resolver, as found is then
        // still null.
        if (!found) c.Fail("the call's target " + ref.dump() + " names no object");
        *target = found;
      });
    } else if (key == "int") {
      int x = 0;
      FieldCodec<int>::Load(x, val, ctx);
      v.arg = x;
      ++args;
    } else if (key == "float") {
      float x = 0;
      FieldCodec<float>::Load(x, val, ctx);
      v.arg = x;
      ++args;
    } else if (key == "string") {
      if (!val.is_string()) ctx.Expected("a text for \"string\"", val);
      v.arg = val.get<std::string>();
      ++args;
    } else {
      ctx.Fail("unknown key \"" + key + "\" in a call (expected target, op, int, float or string)");
    }
  }
  if (!hasOp) ctx.Fail("a call needs an \"op\" (the operation to call)");
  if (!hasTarget) ctx.Fail("a call needs a \"target\" (\"@Path\" or a map object id)");
  // Each argument key overwrites v.arg, so only the count can tell that more than one was given.
  if (args > 1) ctx.Fail("a call takes at most one of \"int\", \"float\" and \"string\"");
}

Json FieldCodec<PersistentCall>::Dump(const PersistentCall& v) {
  Json out = Json::object();
  GameObject* t = v.Target();
  out["target"] = t ? Json(codec_detail::ObjectRefText(t)) : Json(nullptr);
  out["op"] = v.op;
  if (auto* i = std::get_if<int>(&v.arg)) out["int"] = *i;
  if (auto* f = std::get_if<float>(&v.arg)) out["float"] = FieldCodec<float>::Dump(*f);
  if (auto* s = std::get_if<std::string>(&v.arg)) out["string"] = *s;
  return out;
}

// Both event types keep their calls in the same kind of vector, so their codecs only pass it to
// the shared helpers.
void FieldCodec<UiEvent>::Load(UiEvent& v, const Json& j, LoadContext& ctx) {
  LoadCalls(v.calls, j, ctx, kExpected);
}
void FieldCodec<UiEvent>::LoadElement(UiEvent& v, size_t i, const Json& j, LoadContext& ctx) {
  LoadCall(v.calls, i, j, ctx);
}
Json FieldCodec<UiEvent>::Dump(const UiEvent& v) {
  return DumpCalls(v.calls);
}

void FieldCodec<UiFloatEvent>::Load(UiFloatEvent& v, const Json& j, LoadContext& ctx) {
  LoadCalls(v.calls, j, ctx, kExpected);
}
void FieldCodec<UiFloatEvent>::LoadElement(UiFloatEvent& v, size_t i, const Json& j,
                                           LoadContext& ctx) {
  LoadCall(v.calls, i, j, ctx);
}
Json FieldCodec<UiFloatEvent>::Dump(const UiFloatEvent& v) {
  return DumpCalls(v.calls);
}

}  // namespace hb
