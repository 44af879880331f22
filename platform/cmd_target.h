// SPDX-License-Identifier: GPL-3.0-or-later
// The root of everything that receives commands through a message map.
#pragma once

#include "platform/message_map.h"
#include "platform/win_types.h"

class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Routes a command (id, notification code) through this object's map.
  virtual BOOL OnCmdMsg(int id, UINT code);

 protected:
  virtual const MessageMap* GetMessageMap() const;
  static const MessageMap* GetThisMessageMap();

  // Calls the entry's handler on this object with the message's parameters;
  // the result is the handler's, 0 for a handler that returns nothing.
  LRESULT CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam);
};
