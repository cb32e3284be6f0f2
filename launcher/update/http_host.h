// Host twin of fetchManifest: tests decide what the "network" answers, and when.
#pragma once
#include <string>

#include "http.h"

// Called on the check's thread in place of the network; it may block to make a check slow.
using FakeFetch = HttpResponse (*)(const std::string& url, Deadline deadline);

// null (the start) answers every fetch with a transport failure.
void setFakeFetch(FakeFetch fetch);
// Fetches since the last call, and the address of the latest one.
int takeFetchCount();
std::string lastFetchURL();
