// Compiled by the tests only: a map entry whose handler takes an argument
// that the notification does not carry is refused by the compiler.
#include "platform/cdialog.h"

class Probe : public CDialog {
 public:
  Probe() : CDialog(1) {}
  static const MessageMap* GetThisMessageMap() {
    static const MessageMapEntry entries[] = {
        on::BnClicked(1, &Probe::OnClicked),
    };
    static constexpr MessageMap map{&CDialog::GetThisMessageMap, entries};
    return &map;
  }
#if defined(SIGNATURE_RIGHT)
  void OnClicked() {}
#else
  void OnClicked(int) {}
#endif
};
