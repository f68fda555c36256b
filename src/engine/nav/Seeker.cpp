/*
 * Hands path requests and cancels to the scene's NavSystem, with request_ marking this seeker's
 * place in the queue.
 */
#include "engine/nav/Seeker.hpp"

#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/NavSystem.hpp"

namespace hb {

void Seeker::Describe(ComponentInfo<Seeker>&) {}

void Seeker::StartPath(Vec2 start, Vec2 end, std::function<void(const Path&)> callback) {
  scene().nav().Submit(*this, request_, start, end, std::move(callback));
}

void Seeker::CancelCurrentPathRequest() {
  scene().nav().Cancel(request_);
}

void Seeker::OnDisable() {
  // Without this, a seeker enabled again before its turn would still get the old answer.
  CancelCurrentPathRequest();
}

}  // namespace hb
