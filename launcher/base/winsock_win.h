// Winsock for the UDP queries and the update fetch.
#pragma once

// Starts Winsock once per process; whether it is ready. It is never cleaned up: queries and
// a fetch may still run while the process ends.
bool winsockReady();
