// What the update fetch does only under Wine, where WinHTTP differs from Windows'. Each is
// called only when runningUnderWine() is true; on Windows the documented mechanism alone runs.
#pragma once
#include "base/win.h"

#include <winhttp.h>

// Wine 8 cancels nothing when a request's handle is closed, and lets a call in flight run on
// until its socket gives out: this shuts the request's connection down, so the call returns.
void cutConnectionUnderWine(HINTERNET request);

// Wine 8 ignores WINHTTP_OPTION_MAX_RESPONSE_HEADER_SIZE (Windows refuses more while reading):
// whether the final response's headers, once read, are within maxResponseHeaderBytes.
bool headersWithinLimitUnderWine(HINTERNET request);
