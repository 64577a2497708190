#pragma once

#include "framework/Singleton.h"

namespace zintari {

/// A sound's id is also the name of its file in assets/sounds.
namespace AudioIDs {
inline constexpr QLatin1String MUSIC_THINKING{"MusicThinking"};
inline constexpr QLatin1String TIMER_TICK{"TimerTick"};
inline constexpr QLatin1String COUNTDOWN_TICK{"CountDownTick"};
inline constexpr QLatin1String COUNTDOWN_LAST_TICK{"CountDownLastTick"};
inline constexpr QLatin1String TIMER_TIMEOUT{"TimerTimeout"};
inline constexpr QLatin1String TIMER_CORRECT{"TimerCorrect"};
inline constexpr QLatin1String CORRECT{"Correct"};
inline constexpr QLatin1String INCORRECT{"Incorrect"};
inline constexpr QLatin1String CLICK{"Click"};
inline constexpr QLatin1String LETTER_IN{"LetterIn"};
inline constexpr QLatin1String BUTTON_CLICK{"ButtonClick"};
inline constexpr QLatin1String WOOSH{"Woosh"};
inline constexpr QLatin1String END_OF_THINKING_MUSIC{"EndOfThinkingMusic"};
} // namespace AudioIDs

/// Plays the music and the effects, and ticks along with the game timer when a game asks for it.
class AudioManager final : public Singleton<AudioManager>
{
public:
    static constexpr int MUSIC_PLAYER = 0;
    /// So many effects can sound at once; one more cuts off the oldest.
    static constexpr int EFFECT_PLAYERS = 6;

    void Init() override;

    void PlaySoundEffect(const QString& audioID);
    void PlayMusic(const QString& audioID);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();

    /// Only later starts obey it; what is playing goes on.
    void ToggleSoundOn(bool enabled) { _soundOn = enabled; }
    void ToggleTimerTick(bool ticking) { _timerTicking = ticking; }

private:
    void Tick();

    int _soundEffectSourceIndex = -1;
    bool _soundOn = false;
    bool _timerTicking = false;
};

/// Short for the manager's `PlaySoundEffect`.
inline void PlaySound(const QString& audioID)
{
    AudioManager::Instance().PlaySoundEffect(audioID);
}

/// The sound of a right or a wrong answer.
inline void PlayVerdictSound(bool correct)
{
    PlaySound(correct ? AudioIDs::CORRECT : AudioIDs::INCORRECT);
}

} // namespace zintari
