#pragma once
// The end of a run on SIGTERM, SIGINT and SIGHUP: as Quit, from the message loop.

// From now on these signals close the main form, which ends the message loop and any
// modal one (before the main form exists, the signal is only noted). The handler only
// writes to a pipe that the message loop watches. A signal that was ignored when the
// program started stays ignored.
void CloseOnTerminationSignals();
// The first of these signals that arrived, or 0.
int TerminationSignal();
