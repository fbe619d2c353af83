#pragma once

// What the program does once for all its windows: the set-up before the first window opens, and closing
// them all at the end.
namespace platform {

/// Sets up what every window relies on, once, before the first window is made: the fonts that stand in
/// for the Windows faces the windows name ("MS Sans Serif", "Arial"), and the text boxes as screen readers
/// see them. main() calls it; so does the window tests' main().
void setUpProgram();

/// Closes every window of the program; those that delete themselves on close are gone once control is
/// back in the event loop.
void closeEveryWindow();

} // namespace platform
