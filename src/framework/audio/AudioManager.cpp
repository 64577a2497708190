/*
 * Sends music to player 0 of the platform's audio output and effects to the players after it,
 * taken in turn. Starts are dropped while the sound is off, but stops and pauses still go through.
 */
#include "framework/audio/AudioManager.h"

#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/timer/Timer.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

AudioOutput& Output()
{
    return *Platform::Current().audio;
}

} // namespace

void AudioManager::Init()
{
    _soundOn = Settings::audioEnabled();
    connect(&Timer::Instance(), &Timer::OnTimerSecondsChanged, this, &AudioManager::Tick);
    connect(&Engine::Current(), &Engine::OnApplicationPause, this,
            [](bool paused) { Output().SetSuspended(paused); });
}

void AudioManager::PlaySoundEffect(const QString& audioID)
{
    // The index starts at -1, so the first effect goes to player 1; after player 6 the turn
    // returns to 1. It advances even while the sound is off.
    _soundEffectSourceIndex = (_soundEffectSourceIndex + 1) % EFFECT_PLAYERS;
    if (_soundOn)
        Output().Play(MUSIC_PLAYER + 1 + _soundEffectSourceIndex, audioID, false);
}

void AudioManager::PlayMusic(const QString& audioID)
{
    if (_soundOn)
        Output().Play(MUSIC_PLAYER, audioID, true);
}

void AudioManager::StopMusic()
{
    Output().Stop(MUSIC_PLAYER);
}

void AudioManager::PauseMusic()
{
    Output().SetPaused(MUSIC_PLAYER, true);
}

void AudioManager::UnPauseMusic()
{
    Output().SetPaused(MUSIC_PLAYER, false);
}

void AudioManager::Tick()
{
    if (_timerTicking)
        PlaySoundEffect(AudioIDs::TIMER_TICK);
}

} // namespace zintari
