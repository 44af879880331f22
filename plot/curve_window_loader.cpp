// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the curve window's module the first time a window is made: from
// where the package installs it beside the program, else from the build tree
// the program was built in.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/detail/native_window.h"
#include "plot/curve_window_entry.h"

namespace plot {
namespace {

CurveWindowEntry LoadEntry() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path installed = program.parent_path() / RESONAX_CURVE_MODULE_BESIDE_PROGRAM;
  for (const std::filesystem::path& module : {installed, std::filesystem::path(RESONAX_CURVE_MODULE_IN_BUILD_TREE)}) {
    if (!std::filesystem::exists(module, error)) continue;
    // Never unloaded: its windows and their code stay until the process ends.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    if (void* entry = dlsym(handle, kCurveWindowEntry)) return reinterpret_cast<CurveWindowEntry>(entry);
  }
  return nullptr;
}

}  // namespace

bool CurveWindowAvailable() { return true; }

std::unique_ptr<CurveWindow> MakeCurveWindow(HWND owner) {
  static const CurveWindowEntry entry = LoadEntry();
  if (entry == nullptr || owner == nullptr) return nullptr;
  return std::unique_ptr<CurveWindow>(entry(owner->widget()->window()));
}

}  // namespace plot
