#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/FieldCodec.hpp"

namespace hb {

/// The builder a component's Describe function fills: its fields and named operations, once.
template <class T>
class ComponentInfo {
 public:
  explicit ComponentInfo(TypeInfo& info) : info_(info) {}

  /// Declares a field; the member may belong to a base class of T.
  template <class V, class B>
  requires std::is_base_of_v<B, T> ComponentInfo& field(std::string name, V B::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.expected = FieldCodec<V>::kExpected;
    f.load = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldCodec<V>::Load(static_cast<T&>(c).*member, j, ctx);
    };
    f.dump = [member](const Component& c) {
      return FieldCodec<V>::Dump(static_cast<const T&>(c).*member);
    };
    f.copy = [member](Component& to, const Component& from) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    if constexpr (ListField<V>) {
      f.loadElement = [member](Component& c, size_t i, const Json& j, LoadContext& ctx) {
        FieldCodec<V>::LoadElement(static_cast<T&>(c).*member, i, j, ctx);
      };
      if constexpr (requires(const V& v) { v.size(); })
        f.count = [member](const Component& c) {
          return (static_cast<const T&>(c).*member).size();
        };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// Declares a field whose loaded value must also pass `check`, which fails through the
  /// context (so the message names file, object, component and field). Not for lists.
  template <class V, class B>
  requires(std::is_base_of_v<B, T> &&
           !ListField<V>) ComponentInfo& field(std::string name, V B::*member,
                                               void (*check)(const V& value, LoadContext& ctx)) {
    field(std::move(name), member);
    info_.fields.back().load = [member, check](Component& c, const Json& j, LoadContext& ctx) {
      V& value = static_cast<T&>(c).*member;
      FieldCodec<V>::Load(value, j, ctx);
      check(value, ctx);
    };
    return *this;
  }

  /// The list field declared last must hold at least n entries once its object is loaded (a
  /// template or a map object): code that indexes fixed positions relies on it. A shorter list
  /// is a load error naming the object and the field.
  ComponentInfo& atLeast(size_t n) {
    if (info_.fields.empty() || !info_.fields.back().count) {
      Log::Error(info_.name, ": atLeast() follows a field that is not a list");
      return *this;
    }
    info_.fields.back().minCount = n;
    return *this;
  }

  template <class B>
  requires std::is_base_of_v<B, T> ComponentInfo& op(std::string name, void (B::*fn)()) {
    OpInfo o;
    o.name = std::move(name);
    o.arg = ArgKind::None;
    o.call = [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); };
    info_.ops.push_back(std::move(o));
    return *this;
  }

  /// An operation without argument that is not a member function of its own: a family of
  /// operations that differ only by their name (the dialogue manager's story starters).
  ComponentInfo& opFn(std::string name, std::function<void(T&)> fn) {
    OpInfo o;
    o.name = std::move(name);
    o.arg = ArgKind::None;
    o.call = [fn = std::move(fn)](Component& c, const OpArg&) { fn(static_cast<T&>(c)); };
    info_.ops.push_back(std::move(o));
    return *this;
  }

  template <class A, class B>
  requires std::is_base_of_v<B, T> ComponentInfo& op(std::string name, void (B::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    OpInfo o;
    o.name = std::move(name);
    std::string opName = o.name;
    if constexpr (std::is_same_v<Arg, int>)
      o.arg = ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>)
      o.arg = ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>)
      o.arg = ArgKind::String;
    else
      o.arg = ArgKind::Object;
    o.call = [fn, opName](Component& c, const OpArg& arg) {
      (static_cast<T&>(c).*fn)(Convert<Arg>(arg, c, opName));
    };
    info_.ops.push_back(std::move(o));
    return *this;
  }

 private:
  /// Turns the carried argument into the declared one (an int event may call a float
  /// operation); a missing or unusable argument gives the type's zero.
  template <class Arg>
  static Arg Convert(const OpArg& arg, Component& c, const std::string& op) {
    if constexpr (std::is_same_v<Arg, int>) {
      if (auto* i = std::get_if<int>(&arg)) return *i;
      if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    } else if constexpr (std::is_same_v<Arg, float>) {
      if (auto* f = std::get_if<float>(&arg)) return *f;
      if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<Arg, std::string>) {
      if (auto* s = std::get_if<std::string>(&arg)) return *s;
    } else {
      if (auto* h = std::get_if<Handle<GameObject>>(&arg)) return h->Get();
    }
    if (!std::holds_alternative<std::monostate>(arg))
      Log::WarnOnce(c.TypeName() + "." + op + ":arg", "operation ", c.TypeName(), ".", op,
                    " got an argument of another kind");
    return Arg{};
  }
  TypeInfo& info_;
};

template <class T>
void ComponentRegistry::Add(std::string name, int priority) {
  if (Find(name)) return;
  TypeInfo& info = Insert(std::move(name), priority, typeid(T));
  info.create = [] { return std::make_unique<T>(); };
  using Step = void (Component::*)();
  info.fixedUpdates = !std::is_same_v<decltype(&T::FixedUpdate), Step>;
  info.updates = !std::is_same_v<decltype(&T::Update), Step>;
  info.lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), Step>;
  using Trigger = void (Component::*)(Collider2D&);
  using Touch = void (Component::*)(Collision2D&);
  auto bit = [](bool own, int phase, bool trigger) {
    return own ? ContactCallBit(phase, trigger) : uint8_t{0};
  };
  info.contactCalls =
      static_cast<uint8_t>(bit(!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>, 0, true) |
                           bit(!std::is_same_v<decltype(&T::OnTriggerStay), Trigger>, 1, true) |
                           bit(!std::is_same_v<decltype(&T::OnTriggerExit), Trigger>, 2, true) |
                           bit(!std::is_same_v<decltype(&T::OnCollisionEnter), Touch>, 0, false) |
                           bit(!std::is_same_v<decltype(&T::OnCollisionStay), Touch>, 1, false) |
                           bit(!std::is_same_v<decltype(&T::OnCollisionExit), Touch>, 2, false));
  ComponentInfo<T> builder(info);
  T::Describe(builder);
}

}  // namespace hb
