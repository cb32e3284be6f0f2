// The WinHTTP fetch with its deadline's cut passed in: under Wine the cut shuts the connection's
// socket, on Windows it does nothing. Either way the fetch lets go of the request by the deadline
// plus endRequestMargin, also when the cut cannot reach the connection (its socket not found).
#pragma once
#include <string>

#include "update/http.h"

// Called at the deadline for a call still in flight, before the request's handle is closed.
using CutFn = void (*)(void* request);

HttpResponse fetchManifestCutBy(const std::string& url, Deadline deadline, CutFn cut);
