// Placeholder: replaced by the animator.
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"

namespace hb {

// The quoted names are separate from the member names, so renaming a member in code leaves its
// described field name unchanged.
void Animator::Describe(ComponentInfo<Animator>& info) {
  info.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("updateMode", &Animator::updateMode);
}
void Animator::SetBool(std::string_view, bool) {}
void Animator::SetInteger(std::string_view, int) {}
void Animator::SetFloat(std::string_view, float) {}
void Animator::SetTrigger(std::string_view) {}
void Animator::ResetTrigger(std::string_view) {}
// The getters ignore the name and return a fixed false or 0, so a value passed to a setter is
// never read back.
bool Animator::GetBool(std::string_view) const { return false; }
int Animator::GetInteger(std::string_view) const { return 0; }
float Animator::GetFloat(std::string_view) const { return 0; }
void Animator::Play(std::string_view) {}
std::string Animator::CurrentStateName() const { return ""; }
bool Animator::IsInState(std::string_view) const { return false; }
float Animator::NormalizedTime() const { return 0; }
// RenderWorld::Animate passes scaled and unscaled frame time; both are ignored, so no state
// advances.
void Animator::Tick(float, float) {}
void Animator::Awake() {}
void Animator::OnEnable() {}
void Animator::OnDisable() {}

// Fails for any input without reading the JSON: the message starts with the file name, and null
// tells the caller to look at it.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const Json&, const std::string& file,
                                                              AssetCatalog&, std::string& error) {
  error = file + ": animation controllers are not supported yet";
  return nullptr;
}
// -1 is the not-found result, so callers must test it before indexing params or states.
int AnimatorController::FindParam(const std::string&) const { return -1; }
int AnimatorController::FindState(const std::string&) const { return -1; }
float AnimationCurve::Evaluate(float) const { return 0; }

}  // namespace hb
