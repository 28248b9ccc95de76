/*
 * Computes a SHA-256 digest of text through GLib and returns the raw digest bytes, not a hex
 * string.
 */
#include "db/checksum.h"

#include <glib.h>

namespace lorvane::db {

std::string sha256_digest(std::string_view text) {
  g_autoptr(GChecksum) checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(text.data()),
                    static_cast<gssize>(text.size()));
  // SHA-256 yields 32 bytes; length goes in as the buffer size and comes back as the count GLib
  // wrote.
  std::string digest(32, '\0');
  gsize length = digest.size();
  g_checksum_get_digest(checksum, reinterpret_cast<guint8*>(digest.data()), &length);
  digest.resize(length);
  return digest;
}

}  // namespace lorvane::db
