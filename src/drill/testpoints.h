#pragma once

// The exerciser's variant of the drill library only (flashcards_drill_testpoints, which defines
// ZORBLY_TEST_POINTS): a place where the exerciser looks into the drill window as it works, and faults it
// can put back, one at a time, to show that its checks catch each of them. The program, its package and
// every other test compile all of this away.

#ifdef ZORBLY_TEST_POINTS
#include <functional>
#endif

class Form4;

namespace testpoints {

enum class Fault {
    None,
    CountdownUnderRefusal, // a refused card leaves the countdown running under its message
    RefusalSkipsCountdownSwitch, // a refused card leaves the countdown held after its message
    RefusalKeepsCard, // a refused card leaves the card on display, to be scored at every submit
    ShortestCountdownText, // the countdown written with its shortest text, binary noise and all
    RewardDespiteWrong, // the end of a timed game takes wrong answers for none
    SiteOnEveryRelease, // the release that ends a double-click on the maker label opens the site
};

#ifdef ZORBLY_TEST_POINTS

/// The fault put back, if any.
inline Fault injected = Fault::None;

inline bool faulty(Fault fault) { return injected == fault; }

/// Called each time the drill window has asked for a card, when the card is up (`drawn`) or the ranges
/// have been refused.
inline std::function<void(const Form4 &, bool drawn)> cardAsked;

inline void askedForCard(const Form4 &form, bool drawn)
{
    if (cardAsked)
        cardAsked(form, drawn);
}

#else

constexpr bool faulty(Fault) { return false; }

inline void askedForCard(const Form4 &, bool) { }

#endif

} // namespace testpoints
