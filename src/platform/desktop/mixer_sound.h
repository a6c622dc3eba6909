// Overlapping MP3 playback, over SDL's mixer.
#pragma once

#include "runtime/services/device.h"

struct Mix_Chunk;

namespace qelvar {

// Opens the sound device at the first sound, so that it costs a silent run nothing.
class MixerSound : public SoundPlayer {
 public:
  MixerSound() = default;
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void play(const QString& name) override;

 private:
  std::optional<bool> hasDevice_;
  std::map<QString, Mix_Chunk*> decoded_;  // null for a sound that cannot be loaded
};

}  // namespace qelvar
