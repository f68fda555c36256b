#pragma once
#include "engine/data/FieldCodec.hpp"
#include "engine/ui/PersistentCall.hpp"
#include "engine/ui/UiEvent.hpp"
#include "engine/ui/UiFloatEvent.hpp"

namespace hb {

/// {"target": "@Path" or a map object id, "op": "Name", and at most one of "int", "float",
/// "string"}. A Tiled text property may hold the same object as JSON text.
template <>
struct FieldCodec<PersistentCall> {
  static constexpr const char* kExpected =
      "a call {\"target\": \"@Path\" or an object id, \"op\": \"Name\", optional \"int\", "
      "\"float\" or \"string\"}";
  static void Load(PersistentCall& v, const Json& j, LoadContext& ctx);
  static Json Dump(const PersistentCall& v);
};

/// An event's calls as a list; "onClick[1]" sets one entry.
template <>
struct FieldCodec<UiEvent> {
  static constexpr const char* kExpected = "a list of calls [ {\"target\": ..., \"op\": ...} ]";
  static void Load(UiEvent& v, const Json& j, LoadContext& ctx);
  static void LoadElement(UiEvent& v, size_t i, const Json& j, LoadContext& ctx);
  static Json Dump(const UiEvent& v);
};

template <>
struct FieldCodec<UiFloatEvent> {
  static constexpr const char* kExpected = "a list of calls [ {\"target\": ..., \"op\": ...} ]";
  static void Load(UiFloatEvent& v, const Json& j, LoadContext& ctx);
  static void LoadElement(UiFloatEvent& v, size_t i, const Json& j, LoadContext& ctx);
  static Json Dump(const UiFloatEvent& v);
};

}  // namespace hb
