#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class Invetario;
class AudioSource;
class SoundManager;
class ObjectivePosition;

/// A sliding door. An open door slides for anyone who comes close; a locked one needs its key
/// card from the inventory or an allied character walking through it.
class Door : public Component {
 public:
  static void Describe(ComponentInfo<Door>& info);

  int NumeroChiave = 0;
  bool ChiusaAChiave = false;
  bool Open = false;
  Handle<Animator> Anim;
  Handle<Invetario> Inventary;
  std::vector<AudioClip*> Audio;  // 0 opening, 1 closing
  Handle<AudioSource> sources;
  Handle<GameObject> KeySprite;
  Handle<SoundManager> SManager;
  Handle<ObjectivePosition> Markatore;
  bool Chiusaachivasound = true;
  bool SecondaPorta = false;
  Handle<Door> SecondaPortaScript;
  bool Opening = false;
  bool SoloPlayer = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  /// Marks the door on the map and hides the lock icon.
  void MarkaPorta();
  void Chiudi();
  void OpenSound() { Play(0); }
  void ClosedSound() { Play(1); }

 private:
  void Play(size_t i);
  void UnlockByAlly();
};

}  // namespace hb
