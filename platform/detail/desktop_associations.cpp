// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/desktop_associations.h"

#include <gio/gio.h>

#include "platform/detail/glib_ownership.h"
#include "platform/win_exec.h"

namespace platform::detail {

namespace {

constexpr const char* kWebPageType = "text/html";
// What GIO falls back to for text/html when no application claims it.
constexpr const char* kWebPageParentType = "text/plain";

// The value written at the end of the command line so far, quoted for where it stands.
void AppendQuoted(std::string& command, const char* value) { command += QuoteCommandArgument(command.c_str(), value); }

// Field codes of an Exec line, as the desktop-entry rules define them: the
// target's URI for %u %U and its path for %f %F, or "%1" for all four when
// there is no target.
std::string ExpandFieldCodes(GDesktopAppInfo* info, const char* exec, const LaunchTarget* target) {
  std::string command;
  for (const char* at = exec; *at != '\0'; ++at) {
    if (*at != '%' || at[1] == '\0') {
      command += *at;
      continue;
    }
    const char code = *++at;
    switch (code) {
      case 'u':
      case 'U':
      case 'f':
      case 'F':
        if (target == nullptr) {
          command += "%1";
        } else if (const char* value = code == 'u' || code == 'U' ? target->uri : target->path) {
          AppendQuoted(command, value);
        }
        break;
      case '%':
        command += '%';
        break;
      case 'i':
        if (OwnedText icon{g_desktop_app_info_get_string(info, "Icon")}; icon && *icon.get() != '\0') {
          command += "--icon ";
          AppendQuoted(command, icon.get());
        }
        break;
      case 'c':
        AppendQuoted(command, g_app_info_get_name(G_APP_INFO(info)));
        break;
      case 'k':
        if (const char* file = g_desktop_app_info_get_filename(info)) AppendQuoted(command, file);
        break;
      default:
        break;  // %d %D %n %N %v %m: deprecated, removed
    }
  }
  return command;
}

// The words in front of a command that runs it in the desktop's terminal:
// xdg-terminal-exec, which runs the terminal the desktop names, else the
// system's x-terminal-emulator with -e; none when neither is installed.
std::optional<std::vector<std::string>> TerminalCommand() {
  if (OwnedText chooser{g_find_program_in_path("xdg-terminal-exec")}) return std::vector<std::string>{chooser.get()};
  if (OwnedText terminal{g_find_program_in_path("x-terminal-emulator")}) {
    return std::vector<std::string>{terminal.get(), "-e"};
  }
  return std::nullopt;
}

// Which of the file and URL field codes an Exec line holds.
struct TargetCodes {
  bool url = false;   // %u %U
  bool file = false;  // %f %F
};

TargetCodes CodesIn(const char* exec) {
  TargetCodes codes;
  for (const char* at = exec; *at != '\0'; ++at) {
    if (*at != '%' || at[1] == '\0') continue;
    ++at;
    codes.url = codes.url || *at == 'u' || *at == 'U';
    codes.file = codes.file || *at == 'f' || *at == 'F';
  }
  return codes;
}

std::string ExecOf(GDesktopAppInfo* info) {
  const OwnedText exec(g_desktop_app_info_get_string(info, "Exec"));
  return exec ? exec.get() : "";
}

bool WantsTerminal(GDesktopAppInfo* info) { return g_desktop_app_info_get_boolean(info, "Terminal"); }

bool Claims(GAppInfo* app, const char* type) {
  const OwnedObjectList claiming(g_app_info_get_recommended_for_type(type));
  for (GList* item = claiming.get(); item != nullptr; item = item->next) {
    if (g_app_info_equal(app, static_cast<GAppInfo*>(item->data))) return true;
  }
  return false;
}

}  // namespace

bool TakesUrls(GAppInfo* app) {
  if (app == nullptr || !G_IS_DESKTOP_APP_INFO(app)) return false;
  const TargetCodes codes = CodesIn(ExecOf(G_DESKTOP_APP_INFO(app)).c_str());
  return codes.url || !codes.file;
}

std::optional<std::string> WebPageApplicationId() {
  const Owned<GAppInfo> chosen(g_app_info_get_default_for_type(kWebPageType, FALSE));
  if (!TakesUrls(chosen.get())) return std::nullopt;
  // GIO's answer for text/plain, reached because nothing is there for
  // text/html itself, is an editor; a default named for text/html counts
  // whatever its desktop file lists.
  if (!Claims(chosen.get(), kWebPageType)) {
    const Owned<GAppInfo> parents(g_app_info_get_default_for_type(kWebPageParentType, FALSE));
    if (parents && g_app_info_equal(chosen.get(), parents.get())) return std::nullopt;
  }
  const char* id = g_app_info_get_id(chosen.get());
  if (id == nullptr) return std::nullopt;
  return std::string(id);
}

std::optional<std::string> OpenCommandOf(const std::string& desktopId) {
  const Owned<GDesktopAppInfo> info(g_desktop_app_info_new(desktopId.c_str()));
  if (!info) return std::nullopt;
  std::string command;
  if (WantsTerminal(info.get())) {
    const auto terminal = TerminalCommand();
    if (!terminal) return std::nullopt;
    for (const std::string& word : *terminal) {
      AppendQuoted(command, word.c_str());
      command += ' ';
    }
  }
  return command + ExpandFieldCodes(info.get(), ExecOf(info.get()).c_str(), nullptr);
}

std::optional<std::vector<std::string>> LaunchArguments(GDesktopAppInfo* app, const LaunchTarget& target) {
  std::vector<std::string> arguments;
  if (WantsTerminal(app)) {
    auto terminal = TerminalCommand();
    if (!terminal) return std::nullopt;
    arguments = std::move(*terminal);
  }
  const std::string exec = ExecOf(app);
  std::string command = ExpandFieldCodes(app, exec.c_str(), &target);
  // A line without a file or URL code is given the target at its end.
  if (const TargetCodes codes = CodesIn(exec.c_str()); !codes.url && !codes.file) {
    command += ' ';
    AppendQuoted(command, target.path != nullptr ? target.path : target.uri);
  }
  gchar** words = nullptr;
  if (!g_shell_parse_argv(command.c_str(), nullptr, &words, nullptr)) return std::nullopt;
  for (gchar** word = words; *word != nullptr; ++word) arguments.emplace_back(*word);
  g_strfreev(words);
  return arguments;
}

}  // namespace platform::detail
