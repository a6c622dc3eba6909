// The kits of art for the Jet and the Tank: choosing one, and buying one with coins.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

class AreYouSurePopup;

class KitsScreen : public ListScreen {
 public:
  explicit KitsScreen(FrontendModule& frontend);

  void receivedUnlockKitStatus(const QJsonObject& data);

 private:
  void createItemList();
  void handlelistItemSelected(ListRow& row) override;
  void showCurrentKit();

  AreYouSurePopup& showPopup(Duration lifetime);
  void showConfirmGetKit(const QString& kitName);
  void yesConfirmGetKit();
  void noConfirmGetKit();
  void unLockKit(const QString& kitName);
  void showNotEnoughCoins();

  Clip* showcase_;
  QPointer<AreYouSurePopup> _confirmPopup;
};

}  // namespace qelvar
