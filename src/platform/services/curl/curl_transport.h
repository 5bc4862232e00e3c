#pragma once
// The web GET of the game, through libcurl. Only http and https are spoken, also across redirects.

#include "platform/services/http_client.h"

namespace services::curl {

// Makes libcurl the transport of HttpGet. Call it once at start, before any service thread runs.
void Install();

}  // namespace services::curl
