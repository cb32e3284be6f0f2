// The update manifest: JSON body → UpdateManifest, and which download addresses may be opened.
#pragma once
#include <optional>
#include <string_view>

#include "base/types.h"

// Decodes the first JSON value of body into an empty manifest. Keys match exactly or else
// ignoring ASCII case; unknown keys (with whatever they hold) are skipped; null changes nothing;
// a later duplicate wins. nullopt for a syntax error, an empty body, a top-level value that is
// not an object, or a field given the wrong JSON type. Text after the first value is ignored.
std::optional<UpdateManifest> decodeManifest(std::string_view body);

// The address a click hands to the shell comes from the network, and the shell would just as
// well start a local program or any registered protocol. Only an absolute https:// address with
// a host, free of Unicode white space and control characters, is let through.
bool isSafeDownloadURL(std::string_view url);
