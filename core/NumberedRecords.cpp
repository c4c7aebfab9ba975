/*
 * Builds the record keys and turns a stored count into a usable loop bound.
 */
#include "core/NumberedRecords.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace numbered_records {

std::string KeyOf(std::string_view prefix, int index) {
  char digits[16];
  // Pads but never cuts: 7 gives "0007" and 12345 gives "12345".
  std::snprintf(digits, sizeof digits, "%04d", index);
  return std::string(prefix) + digits;
}

std::optional<int> StoredCount(engine::SaveStore& store, const std::string& prefix) {
  // Keeps a stored zero apart from nothing stored: Load returns true for the first and false for
  // the second.
  if (!store.Exists(prefix)) return std::nullopt;
  int count = store.Load<int>(prefix, 0);
  if (count < 0) {
    engine::Log::Warning("The record count under '" + prefix + "' is negative (" + std::to_string(count) +
                         "); nothing is read");
    count = 0;
  } else if (count > MaxCount) {
    // A count of 5000 reads records 0 to 4095.
    engine::Log::Warning("The record count under '" + prefix + "' is " + std::to_string(count) + "; only the first " +
                         std::to_string(MaxCount) + " are read");
    count = MaxCount;
  }
  return count;
}

}  // namespace numbered_records
