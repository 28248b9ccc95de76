#pragma once
// The lorvane:// scheme: the built UI, carried inside the binary as a
// GResource, served to the web view with a strict Content-Security-Policy.
#include <optional>
#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

namespace lorvane::window {

inline constexpr const char* kScheme = "lorvane";
// Every page and asset of the app lives under this prefix; nothing else is served
// and the web view navigates nowhere else.
inline constexpr std::string_view kAppPrefix = "lorvane://app/";
inline constexpr const char* kEntryUri = "lorvane://app/index.html";

// Scripts only from the app itself (no inline script, no eval); styles may be
// inline because editor libraries inject them and styles cannot run code; fonts
// and images from the app and data: addresses. connect-src allows https: for
// the update manifest; no frame of any kind may load.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; font-src 'self' data:; media-src 'self' data: blob:; "
    "connect-src 'self' https:; object-src 'none'; base-uri 'none'; form-action 'none'; "
    "frame-src 'none'; child-src 'none'; frame-ancestors 'none'";

// True for addresses of the app's own pages and assets.
bool is_app_uri(std::string_view uri);

// The GResource path holding the asset a lorvane://app/ URI path names
// ("/" is the entry page), or nothing for a path that cannot name one.
std::optional<std::string> resource_path_for(std::string_view uri_path);

// The Content-Type sent for an asset, by its file extension.
std::string_view mime_type_for(std::string_view path);

// Registers the bundled UI and the lorvane:// scheme with the web context.
void register_asset_scheme(WebKitWebContext* context);

}  // namespace lorvane::window
