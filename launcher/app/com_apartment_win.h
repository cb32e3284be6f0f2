// The UI thread's COM apartment: entered once at start, before anything can call the shell (a
// shell hand-over may go to a COM handler: opening a folder runs the Folder verb's
// DelegateExecute), and the apartment that a screen reader's objects live in. UI thread only.
#pragma once

// Makes the calling thread a single-threaded apartment with OLE1 DDE off, as the shell asks of a
// thread that calls ShellExecute; true once the thread is one. A failure is said in a diagnostic
// line, once; a later call tries again.
bool enterComApartment();

// At the end of the message loop: leaves the apartment enterComApartment entered.
void leaveComApartment();
