// The WinHTTP fetch with its deadline's cut passed in: windows tests hand it a cut that does
// nothing, as when the connection's socket cannot be found, to see the fetch let go anyway.
#pragma once
#include <string>

#include "update/http.h"

// Called at the deadline for a call still in flight, before the request's handle is closed.
using CutFn = void (*)(void* request);

HttpResponse fetchManifestCutBy(const std::string& url, Deadline deadline, CutFn cut);
