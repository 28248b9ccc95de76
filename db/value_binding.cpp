/*
 * Converts between JSON and SQLite values for the bridge. bind_values checks every value first,
 * then maps each SQLite parameter to a 1-based position in the array through value_position and
 * binds it with bind_one. row_object turns the current result row into a JSON object column by
 * column through column_value. Placeholder numbers come from $n names, or from SQLite's own
 * indexes for ? and ?n.
 */
#include "db/value_binding.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "host/support/utf8.h"

namespace lorvane::db {
namespace {

// The 1-based position in the values array that parameter `index` takes.
Result<size_t> value_position(sqlite3_stmt* stmt, int index) {
  const char* name = sqlite3_bind_parameter_name(stmt, index);
  // "?" has no name and "?n" sits at index n: both are positional already.
  if (name == nullptr || name[0] == '?') return static_cast<size_t>(index);
  // A named parameter keeps its prefix: $2 maps to 2, while :x, @x, $x, $0 and $1a are refused.
  const std::string_view text(name);
  size_t number = 0;
  const auto digits = text.substr(1);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (text[0] != '$' || digits.empty() || ec != std::errc() ||
      end != digits.data() + digits.size() || number == 0)
    return error("unsupported placeholder " + std::string(text) + ": use $1, $2, …");
  return number;
}

// Only reached for values check_bindable has refused, so anything that is neither object nor array
// is the JSON binary type.
std::string_view type_name(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  return "binary data";
}

Status check_bindable(const Json& value, size_t position) {
  if (value.is_null() || value.is_boolean() || value.is_number() || value.is_string()) {
    // Unsigned JSON integers above the int64_t maximum cannot be bound as one; 9223372036854775808
    // fails while 9223372036854775807 binds.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      return error("value $" + std::to_string(position) + " is too large for an integer");
    return {};
  }
  return error("value $" + std::to_string(position) + " is " + std::string(type_name(value)) +
               "; only null, booleans, numbers and strings can be bound");
}

// Relies on check_bindable having run: anything that is not null, boolean or number is read as a
// string.
int bind_one(sqlite3_stmt* stmt, int index, const Json& value) {
  if (value.is_null()) return sqlite3_bind_null(stmt, index);
  if (value.is_boolean()) return sqlite3_bind_int(stmt, index, value.get<bool>() ? 1 : 0);
  if (value.is_number_integer()) return sqlite3_bind_int64(stmt, index, value.get<int64_t>());
  if (value.is_number_float()) return sqlite3_bind_double(stmt, index, value.get<double>());
  const auto& text = value.get_ref<const std::string&>();
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json column_value(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT: {
      const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const std::string_view text(data, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
      // Rows may hold bytes written by other tools; the reply must be valid JSON text.
      return is_valid_utf8(text) ? std::string(text) : utf8_lossy(text);
    }
    case SQLITE_BLOB: {
      // Each byte becomes a JSON number from 0 to 255; an empty blob gives an empty array because
      // the loop never runs.
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
      const int size = sqlite3_column_bytes(stmt, column);
      Json bytes = Json::array();
      for (int i = 0; i < size; ++i) bytes.push_back(data[i]);
      return bytes;
    }
    default:
      // SQLITE_NULL lands here and becomes JSON null.
      return nullptr;
  }
}

}  // namespace

Status bind_values(sqlite3_stmt* stmt, const Json& values) {
  if (!values.is_array()) return error("values must be an array");
  // Every value is checked before any binding, so a bad value fails the call even when no
  // placeholder uses it.
  for (size_t i = 0; i < values.size(); ++i) {
    if (auto ok = check_bindable(values[i], i + 1); !ok) return ok;
  }
  const int count = sqlite3_bind_parameter_count(stmt);
  size_t highest = 0;
  // Walks SQLite's parameter indexes, not the array: a repeated $n is one index and is bound once.
  for (int index = 1; index <= count; ++index) {
    auto position = value_position(stmt, index);
    if (!position) return std::move(position).take_error();
    // Example: $1 and $3 with values [a, b, c] bind index 1 to a and index 2 to c; b goes unused
    // but highest reaches 3.
    if (*position > values.size()) {
      return error("the statement uses $" + std::to_string(*position) + " but " +
                   std::to_string(values.size()) + " values were given");
    }
    highest = std::max(highest, *position);
    if (bind_one(stmt, index, values[*position - 1]) != SQLITE_OK)
      return error(sqlite3_errmsg(sqlite3_db_handle(stmt)));
  }
  // With values [a, b] and only $1 used, highest is 1 and the call fails; no placeholders with an
  // empty array passes.
  if (highest != values.size()) {
    return error("the statement takes " + std::to_string(highest) + " values but " +
                 std::to_string(values.size()) + " were given");
  }
  return {};
}

Json row_object(sqlite3_stmt* stmt) {
  Json row = Json::object();
  const int columns = sqlite3_column_count(stmt);
  for (int column = 0; column < columns; ++column) {
    const char* name = sqlite3_column_name(stmt, column);
    // Columns sharing a name collapse: the later one overwrites the earlier value under the same
    // key.
    row[name != nullptr ? name : ""] = column_value(stmt, column);
  }
  return row;
}

}  // namespace lorvane::db
