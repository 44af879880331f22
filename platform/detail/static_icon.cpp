// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/static_icon.h"

#include <cstdlib>

#include "platform/cwinapp.h"
#include "platform/detail/icon_image.h"
#include "platform/system_metrics.h"

namespace platform::detail {

namespace {

// Builds the label for an icon control: a caption such as "#128" is read as number 128 and looked
// up in the application's resources. When no picture is found, the label stays blank but keeps the
// system's icon size.
HICON NamedIcon(const char* caption) {
  if (caption == nullptr || caption[0] != '#') return nullptr;
  return FindIcon(AfxGetResourceHandle(), std::atoi(caption + 1));
}

}  // namespace

QLabel* CreateStaticIcon(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
  const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  if (const IconImage* image = ClosestImage(NamedIcon(control.caption), size.width())) {
    // The picture is stretched to exactly this size, without keeping its proportions.
    label->setPixmap(QPixmap::fromImage(ToImage(*image)).scaled(size));
  }
  label->setFixedSize(size);
  return label;
}

}  // namespace platform::detail
