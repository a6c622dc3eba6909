/*
 * Plays the bundled sounds, which may overlap. The first sound opens the device, and each sound is
 * decoded when it is first played. Both outcomes are remembered, failures too, so neither is tried
 * a second time.
 */
#include "platform/desktop/mixer_sound.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/log.h"

namespace qelvar {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kSoundsAtOnce = 16;

bool openDevice() {
  // Set before SDL starts, as SDL would otherwise catch Ctrl+C itself and the app would not end on
  // it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
    debugLog(QStringLiteral("No sound: ") + Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kSoundsAtOnce);
  return true;
}

Mix_Chunk* decode(const QString& name) {
  QFile file(":/assets/sounds/" + name + ".mp3");
  const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
  // The 1 has SDL close the stream; the chunk holds its own decoded samples, so bytes may go
  // afterwards.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) debugLog("The sound " + name + " cannot be loaded");
  return chunk;
}

}  // namespace

MixerSound::~MixerSound() {
  // Empty means that no sound was played, so there is nothing to shut down.
  if (!hasDevice_) return;
  for (const auto& [name, chunk] : decoded_) Mix_FreeChunk(chunk);
  if (*hasDevice_) Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

void MixerSound::play(const QString& name) {
  if (!hasDevice_) hasDevice_ = openDevice();
  if (!*hasDevice_) return;
  const auto [sound, isNew] = decoded_.try_emplace(name);
  if (isNew) sound->second = decode(name);
  // Takes a free channel; with all 16 busy, the sound is skipped.
  if (sound->second) Mix_PlayChannel(-1, sound->second, 0);
}

}  // namespace qelvar
