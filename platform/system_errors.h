// SPDX-License-Identifier: GPL-3.0-or-later
// The system's error codes that the registry and program start answer with.
#pragma once

inline constexpr int ERROR_SUCCESS = 0;
inline constexpr int ERROR_FILE_NOT_FOUND = 2;
inline constexpr int ERROR_PATH_NOT_FOUND = 3;
inline constexpr int ERROR_ACCESS_DENIED = 5;
inline constexpr int ERROR_INVALID_HANDLE = 6;
inline constexpr int ERROR_BAD_FORMAT = 11;
inline constexpr int ERROR_MORE_DATA = 234;
