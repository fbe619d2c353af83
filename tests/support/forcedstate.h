#pragma once

#include "drill/form4.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "windowtest.h"

#include <cstdint>

// The drill window's own state, put in place by a test where playing up to it would take long or depend
// on chance. Each one says how a child brings the window to that state, so that a test never forces a
// state the program cannot be in. Tests write the window's variables through these alone.
namespace drilltest::forced {

/// The card `top` over `bottom` on display: the number boxes and the numbers, as StartFlash leaves a card
/// it drew. A child gets it from ranges above both numbers (one above 10 keeps the larger number on top
/// for multiplication; negative numbers come from negative ranges).
inline void card(Form4 *form, std::int16_t top, std::int16_t bottom)
{
    form->TopNumber = top;
    form->BottomNumber = bottom;
    windowtest::setText(form, "txtlblNumber1", vb::numberText(top));
    windowtest::setText(form, "txtlblNumber2", vb::numberText(bottom));
}

/// The numbers of the card last drawn, with the number boxes left as they are: blank after a card the
/// ranges refused, or emptied by Stop or Options > Clear after a card with these numbers.
inline void numbers(Form4 *form, std::int16_t top, std::int16_t bottom)
{
    form->TopNumber = top;
    form->BottomNumber = bottom;
}

/// CorrectAnswer as Condition or the last card drawn left it: the answer of some card under the
/// operation chosen when it was computed. A card answered after another operation was chosen leaves
/// answers that no card of the operation on display has (6 + 3 answered as a subtraction leaves 3).
inline void correctAnswer(Form4 *form, std::int16_t answer) { form->CorrectAnswer = answer; }

/// TypedAnswer as the last answer submitted left it: the number typed, rounded to a whole number.
inline void typedAnswer(Form4 *form, std::int16_t answer) { form->TypedAnswer = answer; }

/// The counts after `right` right and `wrong` wrong answers in one game: a countdown of 0, or one that
/// never reads 0 (a fraction, a negative number), lets a game go on for as many answers as a child gives.
inline void counts(Form4 *form, std::int16_t right, std::int16_t wrong)
{
    Module1::RightCount = right;
    form->WrongCount = wrong;
}

} // namespace drilltest::forced
