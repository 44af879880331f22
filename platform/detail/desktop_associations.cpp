#include "platform/detail/desktop_associations.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/detail/glib_ownership.h"

namespace platform::detail {

namespace {

constexpr const char* kWebPageType = "text/html";

std::string Quoted(const char* text) { return OwnedText(g_shell_quote(text)).get(); }

// Field codes of an Exec line, as the desktop-entry rules define them.
std::string ExpandFieldCodes(GDesktopAppInfo* info, const char* exec) {
  std::string command;
  for (const char* at = exec; *at != '\0'; ++at) {
    if (*at != '%' || at[1] == '\0') {
      command += *at;
      continue;
    }
    switch (*++at) {
      case 'u': case 'U': case 'f': case 'F': command += "%1"; break;
      case '%': command += '%'; break;
      case 'i':
        if (OwnedText icon{g_desktop_app_info_get_string(info, "Icon")}; icon && *icon.get() != '\0') {
          command += "--icon " + Quoted(icon.get());
        }
        break;
      case 'c': command += Quoted(g_app_info_get_name(G_APP_INFO(info))); break;
      case 'k':
        if (const char* file = g_desktop_app_info_get_filename(info)) command += Quoted(file);
        break;
      default: break;  // %d %D %n %N %v %m: deprecated, removed
    }
  }
  return command;
}

bool OpensUrls(GAppInfo* app) { return app != nullptr && g_app_info_supports_uris(app); }

}  // namespace

std::optional<std::string> WebPageApplicationId() {
  const OwnedObjectList claiming(g_app_info_get_recommended_for_type(kWebPageType));
  const Owned<GAppInfo> preferred(g_app_info_get_default_for_type(kWebPageType, FALSE));
  const GAppInfo* chosen = nullptr;
  for (GList* item = claiming.get(); item != nullptr; item = item->next) {
    auto* app = static_cast<GAppInfo*>(item->data);
    if (preferred && g_app_info_equal(app, preferred.get())) {
      chosen = app;
      break;
    }
    if (chosen == nullptr && OpensUrls(app)) chosen = app;
  }
  if (chosen == nullptr) return std::nullopt;
  const char* id = g_app_info_get_id(const_cast<GAppInfo*>(chosen));
  if (id == nullptr) return std::nullopt;
  return std::string(id);
}

std::optional<std::string> OpenCommandOf(const std::string& desktopId) {
  const Owned<GDesktopAppInfo> info(g_desktop_app_info_new(desktopId.c_str()));
  if (!info) return std::nullopt;
  const OwnedText exec(g_desktop_app_info_get_string(info.get(), "Exec"));
  return ExpandFieldCodes(info.get(), exec ? exec.get() : "");
}

}  // namespace platform::detail
