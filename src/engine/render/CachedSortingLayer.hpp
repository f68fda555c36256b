#pragma once
#include <string>

namespace hb {

class Component;

/// A renderer's place among the sorting layers, looked up again only when its layer's name
/// changes (a string compare per draw, no search). A name that is not in the list, set by code
/// at run time, is logged once and the renderer stays on the layer it had; one that never had
/// a known layer draws on "Default". Data never gets here with an unknown name: loading checks.
class CachedSortingLayer {
 public:
  /// The place of `name`; `owner` names the object in the log line.
  int IndexOf(const std::string& name, const Component& owner) {
    if (name != name_) Refresh(name, owner);
    return index_;
  }

 private:
  void Refresh(const std::string& name, const Component& owner);
  std::string name_;
  int index_ = -1;
};

}  // namespace hb
