/*
 * Passes a reward on to the help panel and then plays its sound; the two handles are checked
 * separately, so a missing panel still leaves the sound playing and a missing sound still hands
 * over the reward.
 */
#include "arena/Ads_Ric_Anim.hpp"

#include "arena/Aiuto_Arena.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void Ads_Ric_Anim::Describe(ComponentInfo<Ads_Ric_Anim>& info) {
  info.field("AiutoS", &Ads_Ric_Anim::AiutoS)
      .field("Sound", &Ads_Ric_Anim::Sound)
      .op("RicompensaCuore", &Ads_Ric_Anim::RicompensaCuore)
      .op("RicompensaW", &Ads_Ric_Anim::RicompensaW);
}

void Ads_Ric_Anim::RicompensaCuore() {
  if (Aiuto_Arena* help = AiutoS.Get()) help->CuorP();
  if (AudioSource* s = Sound.Get()) s->Play();
}

void Ads_Ric_Anim::RicompensaW() {
  if (Aiuto_Arena* help = AiutoS.Get()) help->WeaponP();
  if (AudioSource* s = Sound.Get()) s->Play();
}

}  // namespace hb
