#pragma once
// Moving values between JSON and SQLite: positional values bound to $1, $2, …
// placeholders, and result columns read back as JSON.
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "host/support/result.h"

namespace lorvane::db {

using Json = nlohmann::ordered_json;

// Binds values[n - 1] to every occurrence of $n (a repeated $n is one SQLite
// parameter). Anonymous ? and ?n placeholders count by position. The array
// must hold exactly as many values as the highest placeholder number; each
// value must be null, a boolean (bound as 0 or 1), a number or a string.
Status bind_values(sqlite3_stmt* stmt, const Json& values);

// The current row as an object keyed by column name or alias: integers as
// JSON integers, reals as numbers, text as strings, NULL as null, blobs as
// arrays of byte values.
Json row_object(sqlite3_stmt* stmt);

}  // namespace lorvane::db
