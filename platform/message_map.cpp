// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_map.h"

// Walks from the given map through its bases and returns the first match, so a derived class's
// entry hides its base's.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, MapEntryKind kind, UINT message, UINT code, int id) {
  for (; map != nullptr; map = map->base != nullptr ? map->base() : nullptr) {
    for (const MessageMapEntry& entry : map->entries) {
      if (entry.kind != kind || entry.message != message) continue;
      // Code and id play no part for these two kinds.
      if (kind == MapEntryKind::Message || kind == MapEntryKind::ReflectedMessage) return &entry;
      if (entry.code != code) continue;
      if (kind == MapEntryKind::ReflectedCommand || entry.id == id) return &entry;
    }
  }
  return nullptr;
}
