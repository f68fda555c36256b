/*
 * Turns a scene into JSON for inspection, walking its objects and asking each declared field to
 * dump its own value. Objects already marked for destruction are left out, and positions are those
 * the transform reports through Position. Writing captures the scene first and then hands the
 * whole text to OutputFile in one call.
 */
#include "engine/data/StateDump.hpp"

#include <map>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/files/OutputFile.hpp"

namespace hb {

Json StateDump::Capture(const Scene& scene, int64_t frame) {
  Json out;
  out["scene"] = scene.Name();
  out["frame"] = frame;
  Json objects = Json::array();
  for (auto& o : scene.Objects()) {
    if (o->IsBeingDestroyed()) continue;
    Json jo;
    jo["name"] = o->Name();
    jo["path"] = o->Path();
    jo["tag"] = o->Tag();
    jo["active"] = o->ActiveInHierarchy();
    Vec3 p = o->transform().Position();
    jo["position"] = Json::array({p.x, p.y, p.z});
    Json comps = Json::object();
    std::map<std::string, int> seen;
    for (auto& c : o->Components()) {
      const TypeInfo& t = c->Type();
      // Counted per object: the first component of a type is keyed "Type" and the second "Type#2",
      // the same form the object builder reads. Without the number, the second would overwrite the
      // first.
      int n = ++seen[t.name];
      Json fields = Json::object();
      for (const FieldInfo& f : t.fields) fields[f.name] = f.dump(*c);
      // Written only when false, so a component without this key was enabled.
      if (!c->Enabled()) fields["enabled"] = false;
      comps[n == 1 ? t.name : t.name + "#" + std::to_string(n)] = std::move(fields);
    }
    jo["components"] = std::move(comps);
    objects.push_back(std::move(jo));
  }
  out["objects"] = std::move(objects);
  return out;
}

bool StateDump::Write(const Scene& scene, int64_t frame, const std::filesystem::path& file,
                      std::string& error) {
  return OutputFile::WriteWhole(file, Capture(scene, frame).dump(1) + "\n", error);
}

}  // namespace hb
