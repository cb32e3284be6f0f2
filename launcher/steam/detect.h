// Steam, Counter-Strike 1.6 and Counter-Strike 2 folder detection.
#pragma once

// Starts detection on its own thread; it stores the paths once and posts msgDetectDone.
void startDetectSteam();
